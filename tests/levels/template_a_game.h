#pragma once
// A level on the first template in the whole game, in-process, on a fresh save folder: the game
// is brought to the level's game page, and the tests tap, wait and read the scene as a player
// would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/template_a/scene_a.h"
#include "tests/game_harness.h"

namespace templateatest {

namespace ta = levels::template_a;

// Paths start at the level scene.
template <int Level>
class TemplateAGame : public testgame::LevelHarness<ta::SceneA> {
 public:
  TemplateAGame() : testgame::LevelHarness<ta::SceneA>(Level, "pg1") {}

  ta::InventoryBar& bar() { return scene()->bar(); }
  bool& flag(const std::string& name) {
    bool* f = scene()->flag(name);
    EXPECT_NE(f, nullptr) << name;
    static bool none;
    return f ? *f : none;
  }

  // A main view's hotspot, as the player opens close-up N; the back button returns.
  void open(int hotspot) { tap("hit" + std::to_string(hotspot)); }
  void back() { tap("back_btn"); }
  // The item's icon tapped in the bar, on whatever page shows it.
  void select(int item) {
    int k = bar().slotOf(item);
    ASSERT_NE(k, 0) << "item " << item << " is not in the bar";
    // A bar that does not page stops the test instead of spinning: no bar has ten pages.
    for (int n = 0; n < 10 && (k - 1) / 5 > bar().scount1; ++n) tap("next_inv");
    for (int n = 0; n < 10 && (k - 1) / 5 < bar().scount1; ++n) tap("prev_inv");
    ASSERT_EQ((k - 1) / 5, bar().scount1) << "the bar does not page to item " << item;
    tap("inventory.obj" + std::to_string(item));
  }
  // Puts an item into the bar as its pickup would, wherever the player found it.
  void give(int item) {
    auto pickup = std::make_shared<plat::Clip>();
    pickup->setName("object" + std::to_string(item));
    ASSERT_TRUE(bar().pickUp(pickup.get())) << "item " << item;
  }
  int itemIn(int slot) { return bar().slot(slot)->objectId; }
};

}  // namespace templateatest
