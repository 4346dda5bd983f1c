// The scene template's frame: start-up, views and the back stack, hotspots, the one-time start
// and the exit.
#include "levels/common/template_b/scene_b.h"

#include "levels/common/template_b/shell_calls.h"
#include "levels/common/template_b/tables_check.h"
#include "platform/runtime.h"

namespace levels::template_b {

SceneB::SceneB(const LevelTables& tables) : tables_(tables) {
  declareFlags(flags, tables_);
  bg1array.push_back("");
  for (const auto& label : tables_.hotspots) bg1array.push_back(label);
  exposeFields();
}

SceneB* SceneB::of(plat::Clip* clip) {
  for (plat::Clip* c = clip; c; c = c->parent())
    if (auto* scene = dynamic_cast<SceneB*>(c)) return scene;
  return nullptr;
}

void SceneB::exposeFields() {
  expose("gamestart", &gamestart);
  expose("num", &num);
  expose("fix", &fix);
  expose("panelvar1", &panelvar1);
  expose("backarray", &backarray);
  expose("bg1array", &bg1array);
  expose("dummy", [this] { return plat::Value(dummy ? dummy->name() : std::string()); });
  for (auto& [name, value] : flags.all()) expose(name, &value);
  expose("scount1", &bar.scount1);
  expose("scount2", &bar.scount2);
  expose("scount3", &bar.scount3);
  expose("h1", &bar.h1);
  for (int p = 0; p < paging().arrowFlags() && p < StorageBar::kArrowFlags; ++p)
    expose("inVar" + std::to_string(p + 1), &bar.inVar[static_cast<std::size_t>(p)]);
  for (std::size_t c = 0; c < tables_.counted.size(); ++c)
    expose(tables_.counted[c].count,
           [this, c] { return plat::Value(c < bar.counts.size() ? double(bar.counts[c]) : 0.0); });
}

plat::Clip* SceneB::scenePart(std::string_view name) {
  plat::Clip* c = child(name);
  if (!c) plat::rt().error(tables_.level + ": the scene has no '" + std::string(name) + "'");
  return c;
}

// The scene joins the page: its tables are checked against its class, the view scripts are
// attached, and the bar starts at once, so that no pickup can come before it.
void SceneB::addedToStage() {
  for (const auto& problem : checkAgainstClass(tables_, *clipClass(), plat::rt().library()))
    plat::rt().error(problem);
  for (const auto& v : tables_.views) {
    auto state = clipClass()->stateOf(v.label);
    if (state) onState(*state, [this, &v] { enterView(v); });
  }
  bar.start(*this, tables_.items, tables_.level, paging(), &tables_.counted);
  for (int n = 1; n <= tables_.items; ++n) {
    plat::Clip* icon = bar.icon(n);
    if (!icon) continue;
    icon->buttonMode = true;
    icon->on(plat::EventType::TapDown, "selectfun",
             [this](plat::Event& ev) { selectfun(ev.currentTarget); });
  }
}

void SceneB::enterView(const ViewTable& v) {
  stop();
  currentbg(v.label);
  if (v.parent.empty()) {
    // Bound to the scene: a scene that has left the page never starts.
    plat::rt().clock().delay(frame().startDelayMs, this, [this] { startGame(); });
    wireMainView();
  } else {
    backarray.push_back(v.parent);
  }
  run(v.script, *this);
}

void SceneB::wireMainView() {
  using plat::EventType;
  if (plat::Clip* b = scenePart("back_btn")) {
    b->buttonMode = true;
    b->on(EventType::TapDown, "backfun", [this](plat::Event&) { backfun(); });
  }
  // A disabled arrow's blocker lies over it, so the hand shows only while the arrow works.
  if (plat::Clip* next = bar.nextArrow()) {
    next->buttonMode = true;
    next->on(EventType::TapDown, "movenext_inv", [this](plat::Event&) { bar.movenext_inv(); });
  }
  if (plat::Clip* prev = bar.prevArrow()) {
    prev->buttonMode = true;
    prev->on(EventType::TapDown, "moveprev_inv", [this](plat::Event&) { bar.moveprev_inv(); });
  }
  for (std::size_t k = 1; k < bg1array.size(); ++k) {
    plat::Clip* hit = scenePart("hit" + std::to_string(k));
    if (!hit) continue;
    hit->buttonMode = true;
    hit->on(EventType::TapDown, "hitfun", [this](plat::Event& ev) { hitfun(ev.currentTarget); });
  }
}

void SceneB::startGame() {
  // While a panel is open its overlays stay: the panel is still in front of the player.
  if (!panelvar1) {
    for (const auto& overlay : frame().startHides)
      if (plat::Clip* c = child(overlay)) c->visible = false;
    shell_calls::showOphide(false);
  }
  if (gamestart) return;
  shell_calls::startLevelInterval(tables_.number);
  gamestart = true;
  releaseSelection();
}

void SceneB::currentbg(const std::string& label) {
  if (plat::Clip* b = child("back_btn")) b->visible = label != kMainView;
}

void SceneB::backfun() {
  if (backarray.empty()) return;
  std::string label = backarray.back();
  backarray.pop_back();
  changeView(label);
}

void SceneB::hitfun(plat::Clip* hotspot) {
  int n = hotspot ? hotspot->numberAfter("hit") : -1;
  if (n < 1 || n >= static_cast<int>(bg1array.size())) return;
  changeView(bg1array[static_cast<std::size_t>(n)]);
}

void SceneB::changeView(const std::string& label) {
  gotoAndStop(label);
}

void SceneB::completion() {
  shell_calls::hideOptions();
  for (const char* part : {"prev_inv", "next_inv", "storagedevice"})
    if (plat::Clip* c = child(part)) c->visible = false;
  if (tables_.unlocksNext) shell_calls::incFunc();
  shell_calls::scoreFunc(tables_.number);
  tweeningFunc();
}

void SceneB::tweeningFunc() {
  // Bound to the scene: a level that has been left never changes the page.
  plat::rt().clock().delay(frame().pageDelayMs, this,
                           [this] { shell_calls::pageFromLevel(this, tables_.endPage); });
}

}  // namespace levels::template_b
