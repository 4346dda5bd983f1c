// The uses of level two's two counted items: the red balls of item 25 placed one per tap on the
// ball table, and the two batteries of item 7 put one at a time into the pen of item 5.
#include "levels/kit/controls.h"
#include "levels/level2/level2.h"
#include "levels/template_a/scene_a.h"
#include "platform/runtime.h"

namespace levels::level2 {

namespace {

constexpr int kReds = 15;
constexpr int kLastRedMs = 10;      // `nextballfun`
constexpr int kCheckAfterMs = 100;  // then `arrangefun`
constexpr int kRedBalls = 25;
constexpr int kBatteries = 7;

// A stack used for one piece stops being selected, with no glow at all.
void unselectStack(ta::SceneA& scene, int item) {
  scene.h(item) = false;
  if (plat::Clip* icon = scene.bar().icon(item)) {
    icon->filters.clear();
    icon->alpha = 1;
  }
}

void disarm(plat::Clip& control, const std::string& use) {
  kit::disarm(control, plat::EventType::TapDown, use);
}

// `top1func`, `top2func` in item 5's panel: one battery each, once both have been picked up.
ta::CustomUse battery(int flag, int nextState, bool last) {
  return [flag, nextState, last](ta::SceneA& scene, plat::Clip& owner, plat::Clip& control) {
    if (!scene.h(kBatteries) || scene.bar().everPicked(kBatteries) != 2) return;
    disarm(control, last ? "top2func" : "top1func");
    scene.ph(flag) = true;
    --scene.bar().held(kBatteries);
    if (last) scene.removeItem(kBatteries);
    unselectStack(scene, kBatteries);
    owner.gotoAndStop(nextState);
  };
}

}  // namespace

std::map<std::string, ta::CustomUse> countedHandlers() {
  std::map<std::string, ta::CustomUse> h;
  // `redfun`: one red ball from the stack per tap, filling r1 .. r15 in order.
  h["redfun"] = [](ta::SceneA& scene, plat::Clip&, plat::Clip& red) {
    bool allPicked = scene.bar().everPicked(kRedBalls) == kReds;
    if (!scene.h(15) || !scene.ph(52) || !allPicked || !scene.h(kRedBalls)) return;
    int& placed = scene.counter("countb1");
    if (placed >= kReds) return;
    int k = ++placed;
    unselectStack(scene, kRedBalls);
    --scene.bar().held(kRedBalls);
    if (bool* f = scene.flag("red" + std::to_string(k))) *f = true;
    if (plat::Clip* spot = red.child("r" + std::to_string(k))) spot->alpha = 1;
    if (k < kReds) return;
    // Both bound to the scene: the last red ball counts when its view has been left.
    plat::Handle<plat::Clip> redHandle(&red);
    plat::rt().clock().delay(kLastRedMs, &scene, [s = &scene, redHandle] {
      s->removeItem(kRedBalls);
      if (plat::Clip* r = redHandle.get()) disarm(*r, "redfun");
      plat::rt().clock().delay(kCheckAfterMs, s,
                               [s] { s->runCheck("arrangefun", s->currentLabel()); });
    });
  };
  h["top1func"] = battery(9, 3, false);
  h["top2func"] = battery(10, 4, true);
  return h;
}

}  // namespace levels::level2
