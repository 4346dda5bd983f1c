#pragma once
// Level eight in the whole game, in-process: each test starts on "bg1" of a new scene, 10 ms
// after it played on from its first state, the start done. Paths start at the level scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/level8/level8.h"
#include "tests/game_harness.h"

namespace level8test {

namespace tb = levels::template_b;

class Level8Game : public testgame::LevelHarness<levels::level8::Level8> {
 public:
  // The scene is made in its first state, which has no label.
  Level8Game() : testgame::LevelHarness<levels::level8::Level8>(8, "") {}

  void SetUp() override {
    testgame::LevelHarness<levels::level8::Level8>::SetUp();
    toMainView();
  }
  void again() {
    enterLevel();
    toMainView();
  }
  void toMainView() {
    rt().runFrames(1);
    ASSERT_EQ(view(), "bg1");
    wait(10);
    ASSERT_TRUE(scene()->gamestart);
  }

  tb::StorageBar& bar() { return scene()->bar; }
  bool& flag(const std::string& name) {
    bool* f = scene()->flags.find(name);
    EXPECT_NE(f, nullptr) << name;
    static bool none;
    return f ? *f : none;
  }
  void go(const std::string& label) {
    scene()->changeView(label);
    ASSERT_EQ(view(), label);
  }
  plat::Clip* icon(int item) { return bar().icon(item); }
  void select(int item) { tap("storagedevice.stobj" + std::to_string(item)); }
  // Puts an item into the bar as its pickup would, wherever the player found it.
  void give(int item) {
    auto pickup = std::make_shared<plat::Clip>();
    pickup->setName("thing" + std::to_string(item));
    scene()->pickUp(pickup.get());
  }
  // Papers 1 to n taken, in their close-ups.
  void takePapers(int n) {
    for (int k = 1; k <= n; ++k) {
      go("zoom" + std::to_string(k + 7));
      tap("paper" + std::to_string(k));
    }
  }
  // Taps a dial until it shows the state.
  void turn(const std::string& piece, int state) {
    for (int n = 0; n < 12 && at(piece) && at(piece)->currentState() != state; ++n) tap(piece);
    ASSERT_EQ(at(piece)->currentState(), state) << piece;
  }
  std::string count() { return at("storagedevice.stobj1.txt1")->text(); }
  // Slides in or out are over.
  void slid() { wait(1000); }
};

}  // namespace level8test
