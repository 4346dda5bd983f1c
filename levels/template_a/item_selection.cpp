#include "levels/template_a/item_selection.h"

#include <algorithm>

#include "levels/kit/controls.h"
#include "levels/template_a/scene_a.h"
#include "platform/runtime.h"

namespace levels::template_a {

namespace {
constexpr double kSelectedAlpha = 0.4;
}

plat::GlowFilter ItemSelection::selectedGlow() {
  return {0xFF00FF, 2, 2, 2, 2, 2};
}
plat::GlowFilter ItemSelection::releasedGlow() {
  return {0xFFFFCC, 2, 2, 2, 2, 2};
}

const ItemPanel* ItemSelection::panelOf(int item) const {
  // Asked for every item at each selection and release: the tables' panels indexed by item
  // once, the first panel of an item winning as in a search in table order.
  const auto& panels = scene_.config().panels;
  if (!panelsIndexed_) {
    for (auto& p : panels) {
      if (p.item < 0) continue;
      auto k = static_cast<std::size_t>(p.item);
      if (k >= panelByItem_.size()) panelByItem_.resize(k + 1, nullptr);
      if (!panelByItem_[k]) panelByItem_[k] = &p;
    }
    panelsIndexed_ = true;
  }
  if (item >= 0)
    return static_cast<std::size_t>(item) < panelByItem_.size()
               ? panelByItem_[static_cast<std::size_t>(item)]
               : nullptr;
  for (auto& p : panels)
    if (p.item == item) return &p;
  return nullptr;
}

plat::Clip* ItemSelection::panelClip(const ItemPanel& p) const {
  return scene_.child("panel" + std::to_string(p.number) + "_mc");
}

void ItemSelection::clearUseFlags() {
  for (int item = 1; item <= scene_.config().items; ++item)
    if (!panelOf(item)) scene_.h(item) = false;
}

void ItemSelection::select(int item) {
  if (plat::Clip* last = dummyObjMc.get()) {
    last->alpha = 1;
    last->filters = {releasedGlow()};
  }
  plat::Clip* icon = scene_.bar().icon(item);
  if (!icon) return;
  dummyObjMc = plat::Handle<plat::Clip>(icon);
  icon->alpha = kSelectedAlpha;
  icon->filters = {selectedGlow()};
  clearUseFlags();
  if (const ItemPanel* p = panelOf(item)) {
    // While another panel is open the icon only looks selected.
    if (!panel) openPanel(*p);
    return;
  }
  scene_.h(item) = true;
  const auto& ads = scene_.config().advertItems;
  if (std::find(ads.begin(), ads.end(), item) != ads.end()) scene_.askForAdvert();
}

void ItemSelection::release() {
  plat::Clip* icon = dummyObjMc.get();
  if (!icon) return;
  clearUseFlags();
  icon->alpha = 1;
  icon->filters = {releasedGlow()};
}

void ItemSelection::openPanel(const ItemPanel& p) {
  scene_.h(p.item) = true;
  if (plat::Clip* icon = scene_.bar().icon(p.item)) icon->visible = false;
  plat::Clip* clip = panelClip(p);
  if (!clip) {
    scene_.report("no panel" + std::to_string(p.number) + "_mc");
    return;
  }
  clip->visible = true;
  if (plat::Clip* back = scene_.child("panel_mc")) back->visible = true;
  scene_.showOphide(true);
  plat::rt().tweens().to(
      clip, 0,
      {{plat::Prop::X, scene_.config().panelSpot.x}, {plat::Prop::Y, scene_.config().panelSpot.y}});
  if (plat::Clip* close = clip->child("close" + std::to_string(p.number))) {
    const ItemPanel* panelDef = &p;
    kit::arm(*close, plat::EventType::TapDown, "close" + std::to_string(p.number) + "func",
             [this, panelDef](plat::Event&) { closePanel(*panelDef); });
  }
  panel = true;
}

void ItemSelection::closePanel(const ItemPanel& p) {
  scene_.showOphide(false);
  for (const CloseRule& rule : p.rules) {
    if (!scene_.holds(rule.when)) continue;
    if (plat::Clip* clip = panelClip(p)) clip->visible = false;
    panel = false;
    if (plat::Clip* back = scene_.child("panel_mc")) back->visible = false;
    applyEffect(p, rule);
  }
}

void ItemSelection::applyEffect(const ItemPanel& p, const CloseRule& rule) {
  ItemIcon* icon = scene_.bar().icon(p.item);
  if (!icon) return;
  // An item that left the bar while its panel was open stays gone: no icon comes back for it.
  bool inBar = scene_.bar().holds(p.item);
  switch (rule.effect) {
    case CloseRule::Effect::Show:
      if (inBar) icon->visible = true;
      break;
    case CloseRule::Effect::ShowState:
      icon->gotoAndStop(rule.state);
      if (inBar) icon->visible = true;
      break;
    case CloseRule::Effect::HideChild:
      if (plat::Clip* c = icon->child(rule.child)) c->visible = false;
      break;
    case CloseRule::Effect::Consume:
      scene_.removeItem(p.item);
      icon->visible = false;
      break;
  }
}

}  // namespace levels::template_a
