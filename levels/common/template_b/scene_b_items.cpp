// The scene template's item handling: selection, item panels, item use on targets, pickups,
// counted pieces and the one-time removals of clue items.
#include "levels/common/template_b/scene_b.h"
#include "levels/common/template_b/shell_calls.h"
#include "platform/runtime.h"

namespace levels::template_b {

// A released item is never left dimmed: whoever ends a selection gives the icon its alpha back.
void SceneB::releaseSelection() {
  if (plat::Clip* icon = dummy.get()) icon->alpha = 1;
  dummy.reset();
}

const PanelTable* SceneB::panelOf(int item) const {
  for (const auto& p : tables_.panels)
    if (p.item == item) return &p;
  return nullptr;
}

void SceneB::selectfun(plat::Clip* icon) {
  if (!icon) return;
  releaseSelection();
  icon->alpha = kSelectedAlpha;
  num = icon->numberAfter("stobj");
  dummy = icon;
  if (num >= 1 && num <= bar.itemCount()) bar.id[static_cast<std::size_t>(num)] = num;
  if (const PanelTable* panel = panelOf(num); panel && !panelvar1) openPanel(*panel);
}

void SceneB::openPanel(const PanelTable& p) {
  plat::Clip* panel = scenePart(p.panel);
  if (!panel) return;
  shell_calls::showOphide(true);
  if (plat::Clip* stop = scenePart("panel_stop_mc")) stop->visible = true;
  if (plat::Clip* icon = bar.icon(p.item)) icon->visible = false;
  panel->visible = true;
  plat::rt().tweens().to(panel, kPanelSeconds,
                         {{plat::Prop::X, kPanelX}, {plat::Prop::Y, kPanelOpenY}});
  // An item with a panel is inspected, never used on a target.
  releaseSelection();
  panelvar1 = true;
  plat::Clip* close = panel->find(p.close);
  if (!close) {
    plat::rt().error(tables_.level + ": panel '" + p.panel + "' has no close button '" + p.close +
                     "'");
    return;
  }
  close->buttonMode = true;
  close->on(plat::EventType::Tap, "closePanel", [this, &p](plat::Event&) { closePanel(p); });
}

void SceneB::closePanel(const PanelTable& p) {
  shell_calls::showOphide(false);
  panelvar1 = false;
  releaseSelection();
  if (plat::Clip* stop = child("panel_stop_mc")) stop->visible = false;
  run(p.onClose, *this);
  // Only an item still in the bar comes back; one used up while its panel was open stays gone.
  if (bar.holds(p.item))
    if (plat::Clip* icon = bar.icon(p.item)) {
      icon->alpha = 1;
      icon->visible = true;
    }
  if (plat::Clip* panel = child(p.panel))
    plat::rt().tweens().to(panel, kPanelSeconds,
                           {{plat::Prop::X, kPanelX}, {plat::Prop::Y, kPanelAwayY}});
}

void SceneB::hitobject(plat::Clip* target) {
  plat::Clip* icon = dummy.get();
  if (!icon || !target) return;
  fix = false;
  int m = target->numberAfter("hitstobj");
  int n = icon->numberAfter("stobj");
  int item = n >= 1 && n <= bar.itemCount() ? bar.id[static_cast<std::size_t>(n)] : 0;
  for (const auto& rule : tables_.useRules) {
    if (rule.item != item || rule.target != m || !flags.holds(rule.when)) continue;
    inItemUse_ = true;
    run(rule.effects, *this, target);
    inItemUse_ = false;
    break;
  }
  stobjfixed(fix);
}

void SceneB::stobjfixed(bool matched) {
  if (!matched) {
    releaseSelection();
    return;
  }
  dummy.reset();
}

void SceneB::consumeItem(int n) {
  if (!bar.consume(n)) return;
  if (inItemUse_) fix = true;
  // A consumed item cannot stay the one chosen for use.
  if (plat::Clip* icon = dummy.get(); icon && icon == bar.icon(n)) dummy.reset();
}

void SceneB::runOnce(const OnceRule& rule) {
  if (!flags.get(rule.flag) || flags.get(rule.guard)) return;
  flags.set(rule.guard);
  consumeItem(rule.item);
}

void SceneB::addstoragefunction(plat::Clip* pickup) {
  if (!pickup) return;
  pickup->visible = false;
  int n = pickup->numberAfter("thing");
  if (n >= 1 && n <= 33) flags.set("th" + std::to_string(n));
  // A rule's consume compacts the bar first, so the new item takes the first free slot after it.
  for (const auto& rule : tables_.pickupRules) runOnce(rule);
  bar.addstorage(n);
  bar.afterPickup();
}

void SceneB::addfun(int family, plat::Clip* piece) {
  static constexpr const char* kLetters[] = {"g", "t", "q"};
  if (!piece || family < 1 || family > StorageBar::kFamilies) return;
  piece->visible = false;
  int n = piece->numberAfter("thing");
  flags.set(kLetters[family - 1] + std::to_string(n));
  bar.addCountedPiece(family);
  // A level that declares the full-set flags (gvarr, tvarr, qvarr) among its own can test them
  // in its item uses like any other flag.
  static constexpr const char* kFullSets[] = {"gvarr", "tvarr", "qvarr"};
  if (bar.fullSet[static_cast<std::size_t>(family - 1)]) flags.set(kFullSets[family - 1]);
}

void SceneB::clueRemoval(std::string_view name) {
  for (const auto& removal : tables_.clueRemovals)
    if (removal.name == name) {
      runOnce(removal.rule);
      return;
    }
  plat::rt().error(tables_.level + ": no clue removal '" + std::string(name) + "'");
}

}  // namespace levels::template_b
