#pragma once
// A tiny game for the runner's own tests, built on tests/runner/assets: a title page with a
// few buttons (one hidden, one off the display, one under a blocker), and a game page that
// hosts a scene with a dial, a stuck dial, something to drag onto a box and a masked bar.
#include <stdexcept>

#include "platform/runtime.h"

namespace runner_test {

class TestButton : public plat::Clip {
 public:
  TestButton() {
    expose("taps", &taps);
    on(plat::EventType::Tap, "count", [this](plat::Event&) { ++taps; });
  }
  int taps = 0;
};

// Steps to its next state on each tap and wraps to the first.
class Dial : public plat::Clip {
 public:
  Dial() {
    on(plat::EventType::Tap, "step", [this](plat::Event&) {
      if (currentState() == totalStates())
        gotoAndStop(1);
      else
        nextState();
    });
  }
};

// Takes taps and never moves.
class StuckDial : public TestButton {};

class TestScene : public plat::Clip {
 public:
  TestScene() {
    expose("open1", &open1);
    onState("room", [this] {
      plat::Clip* thing = child("thing1");
      thing->on(plat::EventType::TapDown, "drag", [this, thing](plat::Event&) {
        plat::Handle<plat::Clip> dragged(thing);
        plat::rt().input().onPointerMove("drag", [dragged](plat::Point p) {
          if (plat::Clip* t = dragged.get()) {
            plat::Point local = t->parent()->globalToLocal(p);
            t->x = local.x - 50, t->y = local.y - 25;
          }
        });
        plat::rt().input().onPointerUp("drag", [this, dragged](plat::Point) {
          plat::rt().input().offPointerMove("drag");
          plat::rt().input().offPointerUp("drag");
          plat::Clip* t = dragged.get();
          if (t && t->hitTestObject(*child("box1"))) {
            open1 = true;
            plat::rt().record("Plonvik").set("dropped", true);
          }
        });
      });
    });
  }
  bool open1 = false;
};

class TestDoc : public plat::Clip {
 public:
  TestDoc() {
    expose("selectCnt", &selectCnt);
    expose("backs", &backs);
    onState("title", [this] {
      child("play_btn")->on(plat::EventType::Tap, "play", [this](plat::Event&) {
        gotoAndStop("game");
      });
      child("bad_btn")->on(plat::EventType::Tap, "bad",
                           [this](plat::Event&) { gotoAndStop("nowhere"); });
      child("throw_btn")->on(plat::EventType::Tap, "throw", [](plat::Event&) {
        throw std::runtime_error("broken button");
      });
      child("quit_btn")->on(plat::EventType::Tap, "quit", [](plat::Event&) {
        plat::rt().lifecycle().exit();
      });
    });
    onState("game", [this] {
      // As the real game does: the scene is made just after the page is entered.
      plat::rt().clock().delay(0, plat::unbound, [this] {
        auto s = plat::rt().library().create("testscene");
        scene = s;
        child("stage_mc")->addChild(s);
      });
    });
    plat::rt().lifecycle().onKey("doc", [this](plat::Key k) {
      if (k == plat::Key::Back) ++backs;
    });
  }
  ~TestDoc() override {
    if (plat::Runtime::exists()) plat::rt().lifecycle().offKey("doc");
  }
  plat::Handle<plat::Clip> scene;
  int selectCnt = 0;
  int backs = 0;
};

inline void registerTestGame(plat::Library& lib) {
  lib.registerClass<TestDoc>("TestDoc");
  lib.registerClass<TestButton>("TestButton");
  lib.registerClass<Dial>("Dial");
  lib.registerClass<StuckDial>("StuckDial");
  lib.registerClass<TestScene>("testscene");
}

}  // namespace runner_test
