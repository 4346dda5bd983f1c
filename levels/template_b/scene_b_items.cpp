// The scene template's item handling: selection, item panels, item use on targets, pickups,
// counted pieces and the one-time removals of clue items.
#include "levels/template_b/scene_b.h"
#include "platform/runtime.h"

namespace levels::template_b {

// A released item is never left dimmed: whoever ends a selection gives the icon its alpha back.
void SceneB::releaseSelection() {
  if (plat::Clip* icon = selectedIcon.get(); icon && frame().selection.dimmedAlpha) icon->alpha = 1;
  if (frame().selection.iconGlow || frame().selection.slotGlow) clearGlows();
  selectedIcon.reset();
}

// Only held items carry a glow, and they fill the first slots: icons 1 to N and slots 1 to N
// reach every one.
void SceneB::clearGlows() {
  for (int n = 1; n <= tables_.items; ++n) {
    if (plat::Clip* icon = bar.icon(n)) icon->filters.clear();
    if (plat::Clip* s = bar.slot(n)) s->filters.clear();
  }
}

const PanelTable* SceneB::panelOf(int item) const {
  for (const auto& p : tables_.panels)
    if (p.item == item) return &p;
  return nullptr;
}

void SceneB::selectItem(plat::Clip* icon) {
  if (!icon) return;
  releaseSelection();
  const SelectionLook& look = frame().selection;
  if (look.dimmedAlpha) icon->alpha = *look.dimmedAlpha;
  lastTappedItem = icon->numberAfter("stobj");
  if (look.iconGlow) icon->filters = {*look.iconGlow};
  if (lastTappedItem >= 1 && lastTappedItem <= bar.itemCount() && look.slotGlow)
    if (plat::Clip* s = bar.slot(bar.refid[static_cast<std::size_t>(lastTappedItem)]))
      s->filters = {*look.slotGlow};
  selectedIcon = icon;
  if (lastTappedItem >= 1 && lastTappedItem <= bar.itemCount())
    bar.id[static_cast<std::size_t>(lastTappedItem)] = lastTappedItem;
  if (const PanelTable* panel = panelOf(lastTappedItem); panel && !panelOpen) openPanel(*panel);
}

void SceneB::openPanel(const PanelTable& p) {
  plat::Clip* panel = clipAt(*this, p.panel);
  if (!panel) return;
  showOphide(true);
  const PanelMotion& motion = frame().panels;
  if (plat::Clip* stop = clipAt(*this, motion.overlay)) stop->visible = true;
  if (plat::Clip* icon = bar.icon(p.item)) icon->visible = false;
  panel->visible = true;
  plat::rt().tweens().to(panel, motion.openSeconds,
                         {{plat::Prop::X, motion.openX}, {plat::Prop::Y, motion.openY}});
  // An item with a panel is inspected, never used on a target. With glows, its slot keeps its
  // glow until the panel closes.
  if (frame().selection.glowsStayWhilePanelOpen)
    selectedIcon.reset();
  else
    releaseSelection();
  panelOpen = true;
  run(p.onOpen, *this);
  plat::Clip* close = clipAt(*panel, p.close);
  if (!close) return;
  close->buttonMode = motion.closeHand;
  close->on(motion.closeEvent, "closePanel", [this, &p](plat::Event&) { closePanel(p); });
}

void SceneB::closePanel(const PanelTable& p) {
  showOphide(false);
  panelOpen = false;
  releaseSelection();
  const PanelMotion& motion = frame().panels;
  if (plat::Clip* stop = child(motion.overlay)) stop->visible = false;
  run(p.onClose, *this);
  // Only an item still in the bar comes back; one used up while its panel was open stays gone.
  if (bar.holds(p.item))
    if (plat::Clip* icon = bar.icon(p.item)) {
      icon->alpha = 1;
      icon->visible = true;
    }
  if (plat::Clip* panel = child(p.panel))
    plat::rt().tweens().to(panel, motion.awaySeconds,
                           {{plat::Prop::X, motion.awayX}, {plat::Prop::Y, motion.awayY}});
}

void SceneB::useSelectedItemOn(plat::Clip* target) {
  plat::Clip* icon = selectedIcon.get();
  if (!icon || !target) return;
  useConsumedItem = false;
  int m = target->numberAfter("hitstobj");
  int n = icon->numberAfter("stobj");
  int item = n >= 1 && n <= bar.itemCount() ? bar.id[static_cast<std::size_t>(n)] : 0;
  if (frame().countedNeedsFullSet)
    for (std::size_t c = 0; c < tables_.counted.size(); ++c)
      if (tables_.counted[c].item == item && !bar.fullSet[c]) item = 0;
  for (const auto& rule : tables_.useRules) {
    if (rule.item != item || rule.target != m || !flags.holds(rule.when)) continue;
    inItemUse_ = true;
    run(rule.effects, *this, target);
    inItemUse_ = false;
    break;
  }
  endItemUse(useConsumedItem);
}

void SceneB::endItemUse(bool matched) {
  if (!matched) {
    releaseSelection();
    return;
  }
  // A used item's icon is gone; the glows go with every use.
  if (frame().selection.iconGlow || frame().selection.slotGlow) clearGlows();
  selectedIcon.reset();
}

void SceneB::consumeItem(int n) {
  if (!bar.consume(n)) return;
  if (inItemUse_) useConsumedItem = true;
  // A consumed item cannot stay the one chosen for use.
  if (plat::Clip* icon = selectedIcon.get(); icon && icon == bar.icon(n)) selectedIcon.reset();
}

void SceneB::runOnce(const OnceRule& rule) {
  if (!flags.get(rule.flag) || flags.get(rule.guard)) return;
  flags.set(rule.guard);
  consumeItem(rule.item);
}

void SceneB::pickUp(plat::Clip* pickup) {
  if (!pickup) return;
  pickup->visible = false;
  int n = pickup->numberAfter("thing");
  if (n >= 1 && n <= frame().pickupFlags) flags.set("th" + std::to_string(n));
  // A rule's consume compacts the bar first, so the new item takes the first free slot after it.
  for (const auto& rule : tables_.pickupRules) runOnce(rule);
  bar.placeItem(n);
  bar.afterPickup();
}

void SceneB::pickUpPiece(int c, plat::Clip* piece) {
  if (!piece || c < 1 || c > static_cast<int>(tables_.counted.size())) return;
  const CountedItem& item = tables_.counted[static_cast<std::size_t>(c - 1)];
  // Only the set's own pieces count: a name outside it changes nothing.
  int k = piece->numberAfter(item.pieceStem);
  bool ofTheSet = false;
  for (int n : item.pieceNumbers) ofTheSet = ofTheSet || n == k;
  if (!ofTheSet) return;
  piece->visible = false;
  flags.set(item.flagStem + std::to_string(k));
  bar.addCountedPiece(c);
  if (bar.fullSet[static_cast<std::size_t>(c - 1)]) flags.set(item.fullSetFlag);
  bar.afterPickup();
}

void SceneB::runClueRemoval(std::string_view name) {
  for (const auto& removal : tables_.clueRemovals)
    if (removal.name == name) {
      runOnce(removal.rule);
      return;
    }
  report("no clue removal '" + std::string(name) + "'");
}

}  // namespace levels::template_b
