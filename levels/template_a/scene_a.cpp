#include "levels/template_a/scene_a.h"

#include <algorithm>

#include "levels/kit/controls.h"
#include "platform/runtime.h"

namespace levels::template_a {

namespace {

BarConfig barConfigOf(const SceneConfig& c) {
  BarConfig b = c.bar;
  b.items = c.items;
  return b;
}

}  // namespace

void declareFlags(kit::FlagStore& flags, const SceneConfig& config) {
  for (auto& c : config.bar.counted) flags.addFamily(c.flagStem, 1, c.pieceCount);
  flags.addFamily("ph", 1, config.progressFlags);
  flags.addFamily("n", 1, config.itemFlags);
  flags.addFamily("h", 1, config.itemFlags);
  flags.addFamily("mi", 1, config.itemFlags);
  for (auto& f : config.extraFlags) flags.add(f);
}

SceneA::SceneA(const SceneConfig& config)
    : kit::LevelScene("level" + std::to_string(config.number), config.number, config.end),
      config_(config),
      bar_(*this, flags_, barConfigOf(config)),
      selection_(*this),
      options_(*this) {
  declareFlags(flags_, config);
  for (auto& c : config.counters) counters_[c] = 0;
  backView_ = config.mainViews.empty() ? "" : config.mainViews.front().label;
  chainMain_ = backView_;
  registerViews();
  exposeFields();
}

void SceneA::addedToStage() {
  kit::reportProblems(checkAgainstClass());
}

void SceneA::exposeFields() {
  kit::exposeFlags(*this, flags_);
  for (auto& [name, value] : counters_) expose(name, &value);
  expose("panel", &selection_.panel);
  expose("dummyObjMc", [this] {
    plat::Clip* c = selection_.dummyObjMc.get();
    return plat::Value(c ? c->name() : std::string());
  });
  bar_.exposeOn(*this);
}

int& SceneA::counter(std::string_view name) {
  auto it = counters_.find(name);
  if (it != counters_.end()) return it->second;
  scratchCounter_ = 0;
  return scratchCounter_;
}

// ---- Views ----

void SceneA::registerViews() {
  for (const MainView& m : config_.mainViews) {
    auto v = std::find_if(config_.views.begin(), config_.views.end(),
                          [&](const View& x) { return x.label == m.label; });
    const View* rules = v == config_.views.end() ? nullptr : &*v;
    onState(m.label, [this, &m, rules] { mainEntry(m, rules); });
  }
  for (const View& v : config_.views) {
    bool main = std::any_of(config_.mainViews.begin(), config_.mainViews.end(),
                            [&](const MainView& m) { return m.label == v.label; });
    if (main) continue;
    if (v.label == config_.endView) {
      onState(v.label, [this] { completion(); });
    } else {
      onState(v.label, [this, &v] { closeUpEntry(v); });
    }
  }
}

void SceneA::mainEntry(const MainView& view, const View* rules) {
  stop();
  if (plat::Clip* back = child("panel_mc")) back->visible = false;
  for (auto& c : children()) {
    if (c->numberAfter("hit") < 1) continue;
    kit::arm(*c, plat::EventType::TapDown, view.handler,
             [this, &view](plat::Event& ev) { openCloseUp(view, ev); });
  }
  if (view.first) {
    showOphide(false);
    if (!gamestart) firstEntry();
  } else {
    if (plat::Clip* label = child("name_txt")) label->visible = false;
    bar_.cacheSlots();
    bar_.wireIcons([this](int item) { selection_.select(item); });
  }
  bar_.wireArrows();
  wireArrows(view);
  if (plat::Clip* option = child("option_btn")) {
    kit::arm(*option, plat::EventType::TapDown, "optionfunc1",
             [this](plat::Event&) { options_.open(); });
  }
  if (rules) applyRules(*this, rules->rules);
}

void SceneA::firstEntry() {
  bar_.showStartArrows();
  startLevel();
  for (const char* name : {"panel_mc", "name_txt", "invent_mc"})
    if (plat::Clip* c = child(name)) c->visible = false;
  bar_.cacheSlots();
  bar_.wireIcons([this](int item) { selection_.select(item); });
}

void SceneA::openCloseUp(const MainView& from, plat::Event& ev) {
  int hotspot = ev.currentTarget->numberAfter("hit");
  auto it = from.closeUps.find(hotspot);
  if (it == from.closeUps.end()) return;  // a hotspot without a close-up
  const std::string* view = &it->second;
  for (const FlaggedCloseUp& f : from.onceFlagged)
    if (f.hotspot == hotspot && holds({f.flag})) view = &f.view;
  backView_ = from.label;
  chainMain_ = from.label;
  goToView(*view);
}

void SceneA::wireArrows(const MainView& view) {
  for (const Arrow& a : view.arrows) {
    plat::Clip* c = child(a.name);
    if (!c) continue;
    const std::string* target = &a.target;
    kit::arm(*c, plat::EventType::TapDown, a.handler, [this, target](plat::Event&) {
      selection_.release();
      goToView(*target);
    });
  }
}

void SceneA::closeUpEntry(const View& view) {
  stop();
  // Whatever brought the scene here (a hotspot, a sub-hotspot, a puzzle's return or a delayed
  // check), the close-up always offers its way back.
  if (plat::Clip* back = backButton()) {
    back->visible = backHeld_ == 0;
    kit::arm(*back, plat::EventType::TapDown, "backbutton1",
             [this](plat::Event&) { this->back(); });
  }
  for (const SubHotspot& sub : config_.subHotspots) {
    if (sub.closeUp != view.label) continue;
    plat::Clip* c = child(sub.name);
    if (!c) continue;
    const SubHotspot* s = &sub;
    kit::arm(*c, plat::EventType::TapDown, sub.name + "fun", [this, s](plat::Event&) {
      if (!s->back.empty()) backView_ = s->back;
      goToView(s->target);
    });
  }
  applyRules(*this, view.rules);
}

void SceneA::back() {
  bool toMain = std::any_of(config_.mainViews.begin(), config_.mainViews.end(),
                            [this](const MainView& m) { return m.label == backView_; });
  if (toMain) {
    selection_.release();
    goToView(backView_);
    return;
  }
  // Back to a close-up of the chain (`backs40`): the selection stays, and the next back leads
  // to the main view the chain began on.
  std::string closeUp = backView_;
  backView_ = chainMain_;
  goToView(closeUp);
}

void SceneA::goToView(std::string_view label) {
  gotoAndStop(label);
}

void SceneA::returnFrom(std::string_view puzzleView, std::string_view returnView) {
  if (currentLabel() == puzzleView) goToView(returnView);
}

void SceneA::completion() {
  stop();
  endLevel();
}

// ---- Offered to clips and puzzles ----

void SceneA::pickUpPiece(plat::Event& ev) {
  bar_.pickUp(ev.currentTarget);
}

void SceneA::addPiece(plat::Event& ev) {
  for (const CountedItem& c : config_.bar.counted)
    if (ev.currentTarget->numberAfter(c.pieceStem) > 0) {
      bar_.pickUpPiece(ev.currentTarget, c);
      return;
    }
}

void SceneA::removeItem(int item) {
  mi(item) = true;
  bar_.carryOutRemovals();
}

void SceneA::holdBack() {
  ++backHeld_;
  if (plat::Clip* back = backButton()) back->visible = false;
}

void SceneA::releaseBack() {
  if (backHeld_ > 0) --backHeld_;
  if (plat::Clip* back = backButton(); back && backHeld_ == 0) back->visible = true;
}

}  // namespace levels::template_a
