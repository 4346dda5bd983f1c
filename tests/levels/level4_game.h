#pragma once
// Level four in the whole game, in-process, on a fresh save folder: the game is brought to the
// game page of level four, and the tests tap, wait and read the scene as a player and the
// script runner would.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>

#include "levels/common/template_b/scene_b.h"
#include "tests/game_harness.h"

namespace level4test {

namespace tb = levels::template_b;

// Paths start at the level scene ("fn.lock1.thing13"). A new scene's start is still 100 ms
// away when a test begins or enters the level again.
class Level4Game : public testgame::LevelHarness<tb::SceneB> {
 public:
  Level4Game() : LevelHarness(4, "bg1") {}

  tb::StorageBar& bar() { return scene()->bar; }
  bool& flag(const std::string& name) {
    bool* f = scene()->flags.find(name);
    EXPECT_NE(f, nullptr) << name;
    static bool none;
    return f ? *f : none;
  }
  void set(std::initializer_list<const char*> names) {
    for (const char* n : names) flag(n) = true;
  }

  // Taps a dial until it shows the state.
  void turn(const std::string& piece, int state) {
    for (int n = 0; n < 30 && at(piece) && at(piece)->currentState() != state; ++n) tap(piece);
    ASSERT_EQ(at(piece)->currentState(), state) << piece;
  }
  void go(const std::string& label) {
    scene()->changeView(label);
    ASSERT_EQ(view(), label);
  }
  void back() { tap("back_btn"); }
  // The item's icon tapped in the bar, paged to as a player would.
  void select(int item) {
    ASSERT_TRUE(bar().holds(item)) << "item " << item << " is not in the bar";
    int k = bar().refid[static_cast<std::size_t>(item)];
    while ((k - 1) / 5 > bar().scount1) tap("next_inv");
    while ((k - 1) / 5 < bar().scount1) tap("prev_inv");
    tap("storagedevice.stobj" + std::to_string(item));
  }
  // Puts an item into the bar as its pickup would, wherever the player found it.
  void give(int item) {
    auto pickup = std::make_shared<plat::Clip>();
    pickup->setName("thing" + std::to_string(item));
    scene()->addstoragefunction(pickup.get());
    ASSERT_TRUE(bar().holds(item)) << "item " << item;
  }
  void giveUpTo(int last) {
    for (int n = 1; n <= last; ++n) give(n);
  }
  int itemIn(int slot) { return bar().objectId[static_cast<std::size_t>(slot)]; }
  int ads() { return rt().ads().requests() + rt().ads().shows(); }
};

}  // namespace level4test
