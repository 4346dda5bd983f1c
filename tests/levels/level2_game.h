#pragma once
// Level two in the whole game, in-process, on a fresh save folder: the game is brought to the
// game page of level two, and the tests tap, wait and read the scene as a player would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/common/template_a/scene_a.h"
#include "tests/game_harness.h"

namespace level2test {

namespace ta = levels::template_a;

constexpr int kRedBalls = 25;
constexpr int kBatteries = 7;

// Paths start at the level scene ("tableball.red").
class Level2Game : public testgame::LevelHarness<ta::SceneA> {
 public:
  Level2Game() : LevelHarness(2, "pg1") {}

  ta::InventoryBar& bar() { return scene()->bar(); }
  bool& flag(const std::string& name) {
    bool* f = scene()->flag(name);
    EXPECT_NE(f, nullptr) << name;
    static bool none;
    return f ? *f : none;
  }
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
  // Picks piece n of a counted item ("ball" 4 into item 25, "cell" 1 into item 7).
  bool givePiece(const std::string& stem, int n) {
    for (const ta::CountedItem& c : bar().config().counted)
      if (c.pieceStem == stem) {
        auto piece = std::make_shared<plat::Clip>();
        piece->setName(stem + std::to_string(n));
        return bar().pickUpPiece(piece.get(), c);
      }
    return false;
  }
  void giveAllReds() {
    for (int n = 1; n <= 15; ++n) ASSERT_TRUE(givePiece("ball", n)) << "ball " << n;
  }
  // A main view's hotspot, as the player opens a close-up.
  void open(int hotspot) { tap("hit" + std::to_string(hotspot)); }
  void back() { tap("back_btn"); }
  // The clue of item 15 known: its panel opened and the clue tapped.
  void learnClue() {
    give(15);
    select(15);
    tap("panel13_mc.clue1");
    tap("panel13_mc.close13");
    ASSERT_TRUE(flag("ph52"));
  }
  int counter(const std::string& name) { return scene()->counter(name); }
  bool backShown() { return at("back_btn") && at("back_btn")->visible; }
};

}  // namespace level2test
