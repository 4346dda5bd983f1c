// The five mends of the second template, each shown where it matters in level three.
#include <gtest/gtest.h>

#include "level3_game.h"

namespace level3test {
namespace {

using Level3Mends = Level3Game;

struct ClueCase {
  int item;
  std::string panelClose, view, pieces;
  std::vector<int> dials;
  std::initializer_list<const char*> flags;
};

// Mend 1: a clue item removed by its puzzle while its panel is open stays gone on close.
TEST_F(Level3Mends, ClosingAPanelShowsTheIconOnlyWhileTheItemIsHeld) {
  const ClueCase cases[] = {
      {.item = 2,
       .panelClose = "panel2_mc.close2_mc",
       .view = "zoom16",
       .pieces = "slou4.d",
       .dials = {8, 8, 4, 6},
       .flags = {"open7"}},
      {.item = 1,
       .panelClose = "panel1_mc.close1_mc",
       .view = "zoom10",
       .pieces = "slou2.n",
       .dials = {3, 2, 4},
       .flags = {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("item " + std::to_string(c.item));
    enterLevel();
    wait(100);
    set(c.flags);
    give(5);
    give(c.item);
    go(c.view);
    wait(100);
    for (std::size_t k = 0; k < c.dials.size(); ++k)
      turn(c.pieces + std::to_string(k + 1), c.dials[k]);
    // In the 300 ms before the puzzle's effect the player opens the item's panel.
    select(c.item);
    ASSERT_TRUE(scene()->panelOpen);
    wait(300);
    EXPECT_FALSE(bar().holds(c.item));
    wait(500);
    tap(c.panelClose);
    std::string icon = "storagedevice.stobj" + std::to_string(c.item);
    EXPECT_FALSE(at(icon)->visible);
    EXPECT_EQ(itemIn(1), 5);
    EXPECT_EQ(itemIn(2), 0);
  }
}

// Mend 2: closing a panel releases the item chosen meanwhile as a missed target would.
TEST_F(Level3Mends, ClosingAPanelGivesTheSelectedIconItsAlphaBack) {
  wait(100);
  give(1);
  give(5);
  select(1);
  wait(500);
  select(5);
  ASSERT_EQ(at("storagedevice.stobj5")->alpha, 0.4);
  tap("panel1_mc.close1_mc");
  EXPECT_EQ(scene()->selectedIcon.get(), nullptr);
  EXPECT_EQ(at("storagedevice.stobj5")->alpha, 1);
}

// Mend 3: the delays of a left level die with it, even while something still holds the scene.
TEST_F(Level3Mends, ALevelLeftDuringTheExitNeverCompletes) {
  wait(100);
  give(8);
  go("zoom19");
  go("zoom20");
  select(8);
  tap("hitstobj6");
  ASSERT_EQ(at("fdoor")->currentState(), 2);
  plat::ClipPtr kept = scene()->shared_from_this();
  // The options panel's level-select button, while the door still steps.
  shell().gotoPage("levelpage");
  wait(2000);
  EXPECT_EQ(kept->currentLabel(), "zoom20");
  EXPECT_EQ(shell().currentLabel(), "levelpage");
  EXPECT_EQ(shell().gameScore[3], 0);
  EXPECT_FALSE(rt().record("Plonvik").has("timeCount3"));
  EXPECT_TRUE(shell().options() == nullptr || shell().options()->visible);
}

TEST_F(Level3Mends, ALevelLeftBeforeItsStartNeverStarts) {
  plat::ClipPtr kept = scene()->shared_from_this();
  shell().gotoPage("levelpage");
  wait(1000);
  EXPECT_FALSE(dynamic_cast<tb::SceneB&>(*kept).gamestart);
  EXPECT_EQ(shell().tId(3), 0);
}

TEST_F(Level3Mends, APuzzleLeftBeforeItsEffectChangesNothing) {
  wait(100);
  flag("open1") = true;
  go("zoom4");
  wait(100);
  turn("slou1.s1", 7);
  turn("slou1.s2", 4);
  turn("slou1.s3", 2);
  back();
  wait(500);
  EXPECT_FALSE(flag("open2"));
  EXPECT_EQ(view(), "zoom3");
  EXPECT_EQ(at("cub.cu1")->currentState(), 1);
}

// Mend 4: the bar starts with the scene, so a pickup in the first 100 ms stays in it.
TEST_F(Level3Mends, APickupBeforeTheStartIsKept) {
  flag("open2") = true;
  tap("hit2");
  tap("cub.cu1.thing5");
  ASSERT_FALSE(scene()->gamestart);
  wait(100);
  ASSERT_TRUE(scene()->gamestart);
  EXPECT_TRUE(bar().holds(5));
  EXPECT_EQ(itemIn(1), 5);
  EXPECT_EQ(bar().free[1], 1);
  EXPECT_TRUE(at("storagedevice.stobj5")->visible);
  select(5);
  EXPECT_EQ(scene()->selectedIcon.get(), at("storagedevice.stobj5"));
}

// Mend 5: a main-view start while a panel is open leaves the panel's overlays in place.
TEST_F(Level3Mends, TheMainViewStartKeepsTheOverlaysOfAnOpenPanel) {
  wait(100);
  give(1);
  tap("hit7");
  back();
  select(1);
  wait(100);
  EXPECT_TRUE(scene()->panelOpen);
  EXPECT_TRUE(shell().ophide()->visible);
  EXPECT_TRUE(at("panel_stop_mc")->visible);
  wait(400);
  tap("panel1_mc.close1_mc");
  EXPECT_FALSE(shell().ophide()->visible);
  EXPECT_FALSE(at("panel_stop_mc")->visible);
}

}  // namespace
}  // namespace level3test
