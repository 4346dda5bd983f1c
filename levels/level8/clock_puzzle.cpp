#include "levels/level8/clock_puzzle.h"

#include <cmath>
#include <numbers>

#include "levels/kit/controls.h"
#include "levels/template_b/scene_port.h"
#include "platform/runtime.h"

namespace levels::level8 {

using template_b::portOf;
using template_b::ScenePort;

plat::GlowFilter ClockPuzzle::glow1() {
  return {.colour = 0xFFFFFF, .alpha = 1, .blurX = 7, .blurY = 7, .strength = 5, .quality = 5};
}

int ClockPuzzle::angleTo(double dx, double dy) {
  return static_cast<int>(std::floor(std::atan2(dy, dx) * 180 / std::numbers::pi + 0.5));
}

ClockPuzzle::ClockPuzzle() {
  static int made = 0;
  key_ = "clockpuz" + std::to_string(++made);
  expose("t1", &t1);
  expose("t2", &t2);
  expose("t3", &t3);
  expose("t4", &t4);
  expose("t6", &t6);
  expose("t8", &t8);
  expose("dragging", [this] { return plat::Value(dragging()); });
}

void ClockPuzzle::addedToStage() {
  plat::rt().clock().delay(kArmMs, this, [this] { arm(); });
}

// A drag under way when the view changes ends with the puzzle: no listener is left on the
// display that would turn a hand of a clip no longer shown.
void ClockPuzzle::removedFromStage() {
  if (plat::Runtime::exists()) endDrag();
}

// Nothing disarms the hands: a win leaves them armed, and arming again adds nothing.
void ClockPuzzle::arm() {
  for (const char* name : {"big", "small"}) {
    plat::Clip* hand = child(name);
    if (!hand) {
      plat::rt().error("clockpuz: no hand '" + std::string(name) + "'");
      continue;
    }
    plat::Handle<plat::Clip> h(hand);
    kit::arm(*hand, plat::EventType::TapDown, "dragfun",
             [this, h](plat::Event&) { startDrag(h.get()); });
  }
}

void ClockPuzzle::startDrag(plat::Clip* hand) {
  if (!hand || !onStage()) return;
  dragged_ = hand;
  hearsRelease_ = false;
  plat::rt().input().offPointerUp(key_);
  plat::rt().input().onPointerMove(key_, [this](plat::Point p) { follow(p); });
}

void ClockPuzzle::follow(plat::Point pointer) {
  plat::Clip* hand = dragged_.get();
  if (!hand) return;
  plat::Point at = globalToLocal(pointer);
  int a = angleTo(at.x - hand->x, at.y - hand->y);
  // The big hand's art points down at rotation 0, the small hand's up.
  hand->rotation = hand->name() == "big" ? a - 90 : a + 90;
  if (!hearsRelease_) {
    hearsRelease_ = true;
    plat::rt().input().onPointerUp(key_, [this](plat::Point) { release(); });
  }
}

bool ClockPuzzle::tipOn(plat::Clip* hand, const char* tip, const char* target) {
  plat::Clip* t = hand->child(tip);
  plat::Clip* spot = child(target);
  return t && spot && t->hitTestObject(*spot);
}

void ClockPuzzle::release() {
  plat::Clip* hand = dragged_.get();
  if (!hand) return endDrag();
  if (hand->name() == "big") {
    if (tipOn(hand, "hit2", "hita")) {
      endDrag();
      t1 = true;
      if (t2) pairingMade(t6);
    } else if (tipOn(hand, "hit2", "hitb")) {
      endDrag();
      t3 = true;
      if (t4) pairingMade(t8);
    } else {
      t1 = t3 = false;
      endDrag();
      home();
    }
  } else {
    if (tipOn(hand, "hit1", "hita")) {
      endDrag();
      t4 = true;
      if (t3) pairingMade(t8);
    } else if (tipOn(hand, "hit1", "hitb")) {
      endDrag();
      t2 = true;
      if (t1) pairingMade(t6);
    } else {
      t2 = t4 = false;
      endDrag();
      home();
    }
  }
  ScenePort* port = portOf(this);
  if (!t6 || !t8 || !port || !port->flag("open5")) return;
  port->setFlag("open6");
  if (plat::Clip* clock = port->part("clock2")) clock->gotoAndStop(2);
}

void ClockPuzzle::endDrag() {
  dragged_.reset();
  hearsRelease_ = false;
  plat::rt().input().offPointerMove(key_);
  plat::rt().input().offPointerUp(key_);
}

void ClockPuzzle::home() {
  if (plat::Clip* big = child("big")) big->rotation = kBigHome;
  if (plat::Clip* small = child("small")) small->rotation = kSmallHome;
}

void ClockPuzzle::pairingMade(bool& pairing) {
  pairing = true;
  home();
  if (ScenePort* port = portOf(this))
    if (plat::Clip* clock = port->part("clock2")) clock->filters = {glow1()};
}

}  // namespace levels::level8
