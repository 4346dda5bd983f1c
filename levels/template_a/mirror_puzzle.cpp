#include "levels/template_a/mirror_puzzle.h"

#include "levels/kit/controls.h"
#include "levels/template_a/scene_a.h"
#include "platform/runtime.h"

namespace levels::template_a {

MirrorPuzzle::MirrorPuzzle(const MirrorSetup& setup) : setup_(setup) {
  state_->toggles.assign(static_cast<std::size_t>(setup.toggles) + 1, 1);
  expose("countlamp", &state_->countlamp);
  onState(1, [this] { armToggles(); });
  onState(setup.openState, [this] {
    if (SceneA* scene = sceneOf(this)) scene->applyRules(*this, {pickup(setup_.pickup)});
  });
}

void MirrorPuzzle::armToggles() {
  for (int n = 1; n <= setup_.toggles; ++n) {
    plat::Clip* t = child("s" + std::to_string(n));
    if (!t) continue;
    kit::arm(*t, plat::EventType::TapDown, "sfunc", [this, n](plat::Event&) { flip(n); });
  }
}

void MirrorPuzzle::flip(int n) {
  SceneA* scene = sceneOf(this);
  if (!scene) return;
  Picture& p = *state_;
  int& toggle = p.toggles[static_cast<std::size_t>(n)];
  toggle = toggle == 1 ? 2 : 1;
  if (plat::Clip* t = child("s" + std::to_string(n))) t->gotoAndStop(toggle);
  for (std::size_t i = 0; i < setup_.steps.size(); ++i) {
    if (setup_.steps[i].first != n) continue;
    bool* before = i == 0 ? nullptr : scene->flag(setup_.steps[i - 1].second);
    bool* own = scene->flag(setup_.steps[i].second);
    bool ready = i == 0 ? p.countlamp == 0 : before && *before;
    if (!ready || !own) continue;
    ++p.countlamp;
    *own = true;
  }
  plat::Handle<plat::Clip> self(this);
  std::shared_ptr<Picture> picture = state_;
  const MirrorSetup* setup = &setup_;
  std::string path = name();
  for (plat::Clip* c = parent(); c && c != scene; c = c->parent()) path = c->name() + "." + path;
  // Bound to the scene: the test still counts when the mirror's view has been left.
  plat::rt().clock().delay(kTestMs, scene, [scene, self, picture, setup, path] {
    test(*setup, *picture, *scene, self.get(), path);
  });
}

void MirrorPuzzle::test(const MirrorSetup& setup, const Picture& p, SceneA& sceneRef,
                        plat::Clip* mirror, const std::string& path) {
  SceneA* scene = &sceneRef;
  bool* solved = scene->flag(setup.solvedFlag);
  if (!solved || *solved) return;  // a test still pending after the solving one
  if (p.countlamp != static_cast<int>(setup.steps.size())) return;
  for (int n = 1; n <= setup.toggles; ++n) {
    bool stepToggle = false;
    for (auto& [toggle, flag] : setup.steps) stepToggle |= toggle == n;
    if (p.toggles[static_cast<std::size_t>(n)] != (stepToggle ? 2 : 1)) return;
  }
  for (auto& [toggle, flag] : setup.steps)
    if (bool* f = scene->flag(flag); !f || !*f) return;
  if (!scene->holds(setup.needs)) return;
  *solved = true;
  scene->removeItem(setup.removes);
  if (!mirror || !mirror->onStage() || sceneOf(mirror) != scene) mirror = scene->find(path);
  if (mirror) mirror->gotoAndStop(setup.openState);
}

}  // namespace levels::template_a
