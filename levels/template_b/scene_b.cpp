// The scene template's frame: start-up, views and the back stack, hotspots, the one-time start
// and the exit.
#include "levels/template_b/scene_b.h"

#include "levels/kit/controls.h"
#include "levels/template_b/tables_check.h"
#include "platform/runtime.h"

namespace levels::template_b {

SceneB::SceneB(const LevelTables& tables)
    : kit::LevelScene(tables.scene, tables.number, tables.end), tables_(tables) {
  declareFlags(flags, tables_);
  bg1array.push_back("");
  for (const auto& label : tables_.hotspots) bg1array.push_back(label);
  exposeFields();
}

void SceneB::exposeFields() {
  expose("num", &lastTappedItem);
  expose("fix", &useConsumedItem);
  expose("panelvar1", &panelOpen);
  expose("backarray", &backarray);
  expose("bg1array", &bg1array);
  expose("dummy",
         [this] { return plat::Value(selectedIcon ? selectedIcon->name() : std::string()); });
  kit::exposeFlags(*this, flags);
  expose("scount1", &bar.scount1);
  expose("scount2", &bar.scount2);
  expose("scount3", &bar.scount3);
  expose("h1", &bar.h1);
  for (int p = 0; p < paging().arrowFlags() && p < StorageBar::kArrowFlags; ++p)
    expose("inVar" + std::to_string(p + 1), &bar.inVar[static_cast<std::size_t>(p)]);
  for (std::size_t c = 0; c < tables_.counted.size(); ++c)
    expose(tables_.counted[c].heldField,
           [this, c] { return plat::Value(c < bar.counts.size() ? double(bar.counts[c]) : 0.0); });
}

// The scene joins the page: its tables are checked against its class and the view scripts are
// attached.
void SceneB::addedToStage() {
  kit::reportProblems(checkAgainstClass(tables_, *clipClass(), plat::rt().library()));
  for (const auto& v : tables_.views) {
    auto state = clipClass()->stateOf(v.label);
    if (state) onState(*state, [this, &v] { enterView(v); });
  }
}

// At the first view entry, before its script, so that no pickup can come before it: a scene
// whose first state holds no view has no bar before that.
void SceneB::startBar() {
  bar.start(*this, tables_.items, tables_.scene, paging(), &tables_.counted);
  for (int n = 1; n <= tables_.items; ++n) {
    plat::Clip* icon = bar.icon(n);
    if (!icon) continue;
    kit::arm(*icon, plat::EventType::TapDown, "selectfun",
             [this](plat::Event& ev) { selectItem(ev.currentTarget); });
  }
}

void SceneB::enterView(const ViewTable& v) {
  if (!bar.started()) startBar();
  stop();
  showBackButtonFor(v.label);
  if (v.parent.empty()) {
    // Bound to the scene: a scene that has left the page never starts.
    plat::rt().clock().delay(frame().startDelayMs, this, [this] { startMainView(); });
    wireMainView();
  } else {
    backarray.push_back(v.parent);
  }
  run(v.script, *this);
}

void SceneB::wireMainView() {
  using plat::EventType;
  if (plat::Clip* b = clipAt(*this, "back_btn")) {
    kit::arm(*b, EventType::TapDown, "backfun", [this](plat::Event&) { goBack(); });
  }
  // A disabled arrow's blocker lies over it, so the hand shows only while the arrow works.
  if (plat::Clip* next = bar.nextArrow()) {
    kit::arm(*next, EventType::TapDown, "movenext_inv", [this](plat::Event&) { bar.pageNext(); });
  }
  if (plat::Clip* prev = bar.prevArrow()) {
    kit::arm(*prev, EventType::TapDown, "moveprev_inv", [this](plat::Event&) { bar.pagePrev(); });
  }
  for (std::size_t k = 1; k < bg1array.size(); ++k) {
    plat::Clip* hit = clipAt(*this, "hit" + std::to_string(k));
    if (!hit) continue;
    kit::arm(*hit, EventType::TapDown, "hitfun",
             [this](plat::Event& ev) { openHotspot(ev.currentTarget); });
  }
}

void SceneB::startMainView() {
  // A step run that ended by changing the view leaves no blocker behind. Taps quicker than the
  // start may already have left the main view and started a step in a close-up (the exit door):
  // that step's blocker stays.
  if (!frame().blocker.empty() && currentLabel() == kMainView)
    if (plat::Clip* c = child(frame().blocker)) c->visible = false;
  // While a panel is open its overlays stay: the panel is still in front of the player.
  if (!panelOpen) {
    for (const auto& overlay : frame().startHides)
      if (plat::Clip* c = child(overlay)) c->visible = false;
    showOphide(false);
  }
  if (startLevel()) releaseSelection();
}

void SceneB::showBackButtonFor(const std::string& label) {
  if (plat::Clip* b = child("back_btn")) b->visible = label != kMainView;
}

void SceneB::goBack() {
  if (backarray.empty()) return;
  std::string label = backarray.back();
  backarray.pop_back();
  changeView(label);
}

void SceneB::openHotspot(plat::Clip* hotspot) {
  int n = hotspot ? hotspot->numberAfter("hit") : -1;
  if (n < 1 || n >= static_cast<int>(bg1array.size())) return;
  changeView(bg1array[static_cast<std::size_t>(n)]);
}

void SceneB::showBlocker(bool shown) {
  if (frame().blocker.empty()) return;
  if (plat::Clip* b = child(frame().blocker)) b->visible = shown;
}

void SceneB::changeView(const std::string& label) {
  gotoAndStop(label);
}

void SceneB::operation(std::string_view name, plat::Clip*) {
  report("no operation '" + std::string(name) + "'");
}

// The door's last state: the bar leaves with the level.
void SceneB::completion() {
  for (const auto& part : frame().endHides)
    if (plat::Clip* c = child(part)) c->visible = false;
  endLevel();
}

}  // namespace levels::template_b
