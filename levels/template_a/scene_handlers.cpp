// The interpreter of a level's tables: entry rules, handlers with their timed steps, checks.
#include <algorithm>

#include "levels/kit/controls.h"
#include "levels/template_a/scene_a.h"
#include "platform/runtime.h"

namespace levels::template_a {

namespace {

// The dot path from scene down to clip, or "" when clip is not below scene.
std::string pathBelow(const plat::Clip* scene, const plat::Clip* clip) {
  std::string path;
  for (const plat::Clip* c = clip; c; c = c->parent()) {
    if (c == scene) return path;
    path = path.empty() ? c->name() : c->name() + "." + path;
  }
  return "";
}

}  // namespace

void SceneA::applyRules(plat::Clip& owner, const std::vector<Rule>& rules) {
  for (const Rule& r : rules) {
    if (!holds(r.when)) continue;
    if (r.kind == Rule::Kind::SetFlag) {
      if (bool* f = flag(r.path)) *f = true;
      continue;
    }
    if (r.kind == Rule::Kind::Call) {
      callLater(r.use, r.delayMs, owner);
      continue;
    }
    plat::Clip* c = clipAt(owner, r.path);
    if (!c) continue;
    switch (r.kind) {
      case Rule::Kind::Pickup:
        if (const CountedItem* piece = pieceOf(*c)) {
          if (flags_.at(piece->flagStem, c->numberAfter(piece->pieceStem))) {
            c->visible = false;
          } else {
            kit::arm(*c, plat::EventType::TapDown, piece->handler, [](plat::Event& ev) {
              if (SceneA* s = sceneOf(ev.currentTarget)) s->addPiece(ev);
            });
          }
        } else if (n(c->numberAfter("object"))) {
          c->visible = false;
        } else {
          kit::arm(*c, plat::EventType::TapDown, "addfun", [](plat::Event& ev) {
            if (SceneA* s = sceneOf(ev.currentTarget)) s->pickUpPiece(ev);
          });
        }
        break;
      case Rule::Kind::Arm:
        arm(*c, r.use, owner);
        break;
      case Rule::Kind::State:
        c->gotoAndStop(r.state);
        break;
      case Rule::Kind::Hide:
        c->visible = false;
        break;
      case Rule::Kind::Alpha:
        c->alpha = r.alpha;
        break;
      case Rule::Kind::SetFlag:
      case Rule::Kind::Call:
        break;
    }
  }
}

void SceneA::arm(plat::Clip& control, const std::string& use, plat::Clip& owner) {
  plat::Handle<plat::Clip> ownerHandle(&owner);
  kit::arm(control, plat::EventType::TapDown, use, [ownerHandle, use](plat::Event& ev) {
    plat::Clip* o = ownerHandle.get();
    SceneA* s = sceneOf(ev.currentTarget);
    if (o && s) s->runUse(use, *o, *ev.currentTarget);
  });
}

void SceneA::runUse(const std::string& name, plat::Clip& owner, plat::Clip& control) {
  if (auto custom = config_.custom.find(name); custom != config_.custom.end()) {
    custom->second(*this, owner, control);
    return;
  }
  auto it = config_.uses.find(name);
  if (it == config_.uses.end()) {
    report("no handler '" + name + "'");
    return;
  }
  const Use& u = it->second;
  if (u.item && !h(u.item)) return;
  if (!holds(u.needs)) return;
  if (!u.sets.empty() && std::all_of(u.sets.begin(), u.sets.end(), [this](const std::string& f) {
        bool* p = flag(f);
        return p && *p;
      }))
    return;  // used before: a one-shot control acts once
  kit::disarm(control, plat::EventType::TapDown, name);
  if (u.hidesControl) control.visible = false;
  if (u.item) removeItem(u.item);
  if (u.item && u.clearsSelection) h(u.item) = false;
  for (auto& f : u.sets)
    if (bool* p = flag(f)) *p = true;
  for (auto& f : u.clears)
    if (bool* p = flag(f)) *p = false;
  if (u.hidesBack) holdBack();
  plat::Clip* target = clipAt(owner, u.target);
  if (target) {
    if (u.alpha) target->alpha = *u.alpha;
    if (u.state) target->gotoAndStop(u.state);
  }
  for (const Step& step : u.later) scheduleStep(step, target ? target : &owner);
  if (!u.gotoView.empty()) goToView(u.gotoView);
}

const CountedItem* SceneA::pieceOf(const plat::Clip& c) const {
  for (const CountedItem& piece : config_.bar.counted)
    if (c.numberAfter(piece.pieceStem) > 0) return &piece;
  return nullptr;
}

// Bound to the clip whose entry asked for it: a view left before then runs nothing.
void SceneA::callLater(const std::string& use, int delayMs, plat::Clip& owner) {
  plat::Clip* o = &owner;
  plat::rt().clock().delay(delayMs, o, [this, o, use] { runUse(use, *o, *o); });
}

void SceneA::scheduleStep(const Step& step, plat::Clip* target) {
  plat::Handle<plat::Clip> clip(target);
  std::string path = pathBelow(this, target);
  std::string view = currentLabel();
  // Bound to the scene, not to the clip: the step runs even when the player has left the view.
  // It then changes the clip of that name on the view now shown, if there is one; a freed clip
  // is never touched.
  SceneA* s = this;
  plat::rt().clock().delay(step.atMs, this, [s, clip, path, view, &step] {
    for (auto& f : step.sets)
      if (bool* p = s->flag(f)) *p = true;
    if (step.showBack) s->releaseBack();
    if (step.state) {
      plat::Clip* t = clip.get();
      if (!t || !t->onStage() || sceneOf(t) != s) t = path.empty() ? nullptr : s->find(path);
      if (t) t->gotoAndStop(step.state);
    }
    if (!step.check.empty()) s->runCheck(step.check, view);
  });
}

void SceneA::runCheck(const std::string& name, std::string_view puzzleView) {
  auto it = config_.checks.find(name);
  if (it == config_.checks.end()) {
    report("no check '" + name + "'");
    return;
  }
  const GroupCheck& c = it->second;
  bool* result = flag(c.result);
  if (!result || *result || !holds(c.all)) return;
  *result = true;
  if (c.removes) removeItem(c.removes);
  if (!c.target.empty())
    if (plat::Clip* t = find(c.target)) t->gotoAndStop(c.state);
  if (!c.gotoView.empty()) returnFrom(puzzleView, c.gotoView);
}

}  // namespace levels::template_a
