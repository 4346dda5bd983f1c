#include "levels/level7/lamp_puzzle.h"

#include <string>

#include "levels/kit/controls.h"
#include "levels/template_b/scene_port.h"
#include "platform/runtime.h"

namespace levels::level7 {

using template_b::portOf;
using template_b::ScenePort;

namespace {

constexpr int kLamps = 4;
constexpr int kOrder[kLamps] = {2, 4, 1, 3};
constexpr const char* kFlags[kLamps] = {"t1", "t2", "t3", "t4"};

}  // namespace

LampTap lampTap(int count, int lamp, bool open3) {
  if (count >= 0 && count < kLamps && lamp == kOrder[count] && (count > 0 || open3))
    return {lamp, kFlags[count], (count + 1) % kLamps};
  return {0, nullptr, 0};
}

LampPuzzle::LampPuzzle() {
  expose("count", &count);
  expose("armed", &armed);
}

// Bound to the puzzle: a puzzle whose view is gone neither arms nor finishes.
void LampPuzzle::addedToStage() {
  plat::rt().clock().delay(kArmMs, this, [this] {
    ScenePort* level = portOf(this);
    if (level && !level->flag("open4")) arm(true);
  });
}

void LampPuzzle::arm(bool on) {
  armed = on;
  for (int k = 1; k <= kLamps; ++k) {
    plat::Clip* lamp = child("g" + std::to_string(k));
    if (!lamp) continue;
    if (on)
      kit::arm(*lamp, plat::EventType::TapDown, "lampfun",
               [this](plat::Event& ev) { tap(ev.currentTarget); });
    else
      kit::disarm(*lamp, plat::EventType::TapDown, "lampfun");
  }
}

void LampPuzzle::tap(plat::Clip* lamp) {
  ScenePort* level = portOf(this);
  if (!armed || !lamp || !level) return;
  LampTap t = lampTap(count, lamp->numberAfter("g"), level->flag("open3"));
  count = t.count;
  if (t.flag) {
    level->setFlag(t.flag);
    lamp->gotoAndStop(2);
  } else {
    for (int k = 1; k <= kLamps; ++k)
      if (plat::Clip* g = child("g" + std::to_string(k))) g->gotoAndStop(1);
  }
  if (!level->flag("t4")) return;
  arm(false);
  level->askAdvert();
  plat::rt().clock().delay(kSolvedMs, this, [this] { succeed(); });
}

void LampPuzzle::succeed() {
  ScenePort* level = portOf(this);
  if (!level) return;
  level->setFlag("open4");
  level->removeAfterPuzzle("freefun3");
  if (plat::Clip* stage = level->part("stage1")) stage->gotoAndStop(2);
}

}  // namespace levels::level7
