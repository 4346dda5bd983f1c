#pragma once
// Level one in the whole game, in-process, on a fresh save folder: the game is brought to the
// game page of level one, and the tests tap, wait and read the scene as a player and the
// script runner would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/common/template_a/scene_a.h"
#include "tests/game_harness.h"

namespace level1test {

namespace ta = levels::template_a;

// Paths start at the level scene ("panel4_mc.ring_mc").
class Level1Game : public testgame::LevelHarness<ta::SceneA> {
 public:
  Level1Game() : LevelHarness(1, "pg1") {}

  ta::InventoryBar& bar() { return scene()->bar(); }
  bool& flag(const std::string& name) {
    bool* f = scene()->flag(name);
    EXPECT_NE(f, nullptr) << name;
    static bool none;
    return f ? *f : none;
  }

  // From the main view into close-up N and back.
  void open(int hotspot) { tap("hit" + std::to_string(hotspot)); }
  void back() { tap("back_btn"); }
  // The item's icon tapped in the bar, on whatever page shows it.
  void select(int item) {
    int k = bar().slotOf(item);
    ASSERT_NE(k, 0) << "item " << item << " is not in the bar";
    while ((k - 1) / 5 > bar().scount1) tap("next_inv");
    while ((k - 1) / 5 < bar().scount1) tap("prev_inv");
    tap("inventory.obj" + std::to_string(item));
  }
  // Puts an item into the bar as its pickup would, wherever the player found it.
  void give(int item) {
    auto pickup = std::make_shared<plat::Clip>();
    pickup->setName("object" + std::to_string(item));
    ASSERT_TRUE(bar().pickUp(pickup.get())) << "item " << item;
  }
  int itemIn(int slot) { return bar().slot(slot)->objectId; }
  // In the sofa's slots view: slot k (1 to 4) filled with its own item.
  void fillSofaSlot(int k) {
    const int items[] = {4, 17, 7, 1};
    select(items[k - 1]);
    tap("s" + std::to_string(k));
  }
};

}  // namespace level1test
