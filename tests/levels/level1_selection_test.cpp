// Item selection and level one's item panels: the looks of the selected and released icons,
// the adverts, the panels' opening and their close rules.
#include <gtest/gtest.h>

#include "level1_game.h"

namespace level1test {
namespace {

using Level1Selection = Level1Game;

TEST_F(Level1Selection, TheSelectedIconIsDimmedAndTheLastOneReleased) {
  give(3);
  give(4);
  select(3);
  select(4);
  plat::Clip* three = at("inventory.obj3");
  plat::Clip* four = at("inventory.obj4");
  EXPECT_DOUBLE_EQ(three->alpha, 1);
  ASSERT_EQ(three->filters.size(), 1u);
  EXPECT_EQ(three->filters[0].colour, 0xFFFFCCu);
  EXPECT_DOUBLE_EQ(four->alpha, 0.4);
  ASSERT_EQ(four->filters.size(), 1u);
  EXPECT_EQ(four->filters[0].colour, 0xFF00FFu);
  EXPECT_DOUBLE_EQ(four->filters[0].alpha, 2);
  EXPECT_EQ(four->filters[0].quality, 2);
  EXPECT_FALSE(flag("h3"));
  EXPECT_TRUE(flag("h4"));
}

TEST_F(Level1Selection, SomeItemsAskForAnAdvertAtEverySelection) {
  for (int item : {1, 2, 3, 4, 5, 6, 7, 8}) give(item);
  int asked = rt().ads().requests() + rt().ads().shows();
  for (int item : {1, 3, 1, 5, 2, 4, 7, 6, 8}) select(item);
  // Items 1 (twice), 2, 4, 6 and 8.
  EXPECT_EQ(rt().ads().requests() + rt().ads().shows() - asked, 6);
}

TEST_F(Level1Selection, APanelOpensInPlaceAndOnlyOneAtATime) {
  give(9);
  give(3);
  give(10);
  select(9);
  plat::Clip* panel = at("panel1_mc");
  EXPECT_TRUE(panel->visible);
  EXPECT_DOUBLE_EQ(panel->x, 547.6);
  EXPECT_DOUBLE_EQ(panel->y, 326.8);
  EXPECT_TRUE(at("panel_mc")->visible);
  EXPECT_TRUE(shell().ophide()->visible);
  EXPECT_FALSE(at("inventory.obj9")->visible);
  EXPECT_TRUE(flag("h9"));
  EXPECT_TRUE(scene()->selection().panel);
  // The bar stays usable; a second panel does not open.
  select(3);
  EXPECT_TRUE(flag("h3"));
  select(10);
  EXPECT_DOUBLE_EQ(at("inventory.obj10")->alpha, 0.4);
  EXPECT_FALSE(at("panel2_mc")->visible);
  EXPECT_FALSE(flag("h10"));
  // The level's own options panel waits too.
  scene()->options().open();
  EXPECT_FALSE(at("option_mc")->visible);
  tap("panel1_mc.close1");
  EXPECT_FALSE(panel->visible);
  EXPECT_FALSE(at("panel_mc")->visible);
  EXPECT_FALSE(shell().ophide()->visible);
  EXPECT_TRUE(at("inventory.obj9")->visible);
  EXPECT_EQ(at("inventory.obj9")->currentState(), 1);
  // Inspected for good: later selections and backs leave h9 set.
  select(3);
  open(2);
  back();
  EXPECT_TRUE(flag("h9"));
}

struct CloseCase {
  const char* what;
  int item;
  std::vector<std::string> taps;  // inside the open panel, with item 22 selected for "ring"
  int iconState;
  bool inBar;
};

TEST_F(Level1Selection, PanelClosesFollowTheirRules) {
  const CloseCase cases[] = {
      {"paper untouched", 9, {}, 1, true},
      {"paper tapped", 9, {"panel1_mc.paper1_mc"}, 2, true},
      {"item 22 left inside", 10, {}, 1, true},
      {"item 22 taken", 10, {"panel2_mc.object22"}, 1, false},
      {"nothing inside", 15, {}, 1, true},
      {"ring untouched", 18, {"panel4_mc.ring_mc"}, 1, true},
      {"ring turned", 18, {"ring"}, 5, true},
      {"item 19 taken", 18, {"ring", "panel4_mc.object19"}, 5, false},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.what);
    enterLevel();
    if (c.item == 18) give(22);
    give(c.item);
    select(c.item);
    for (const std::string& t : c.taps) {
      if (t == "ring") {
        select(22);
        tap("panel4_mc.ring_mc");
        wait(400);
      } else {
        tap(t);
      }
    }
    std::string panel = c.item == 9 ? "1" : c.item == 10 ? "2" : c.item == 15 ? "3" : "4";
    tap("panel" + panel + "_mc.close" + panel);
    EXPECT_FALSE(at("panel" + panel + "_mc")->visible);
    EXPECT_FALSE(scene()->selection().panel);
    plat::Clip* icon = at("inventory.obj" + std::to_string(c.item));
    EXPECT_EQ(bar().holds(c.item), c.inBar);
    EXPECT_EQ(icon->visible, c.inBar);
    EXPECT_EQ(icon->currentState(), c.iconState);
  }
}

TEST_F(Level1Selection, TheRingTakesItem22AndTurnsInTwoSteps) {
  give(18);
  give(22);
  select(18);
  tap("panel4_mc.ring_mc");  // item 22 not selected: nothing
  EXPECT_EQ(at("panel4_mc")->currentState(), 1);
  select(22);
  tap("panel4_mc.ring_mc");
  EXPECT_FALSE(bar().holds(22));
  EXPECT_FALSE(flag("h22"));
  EXPECT_EQ(at("panel4_mc")->currentState(), 2);
  wait(200);
  EXPECT_EQ(at("panel4_mc")->currentState(), 3);
  // Closed in between: ph34 still comes, and the icon shows it at the next close.
  tap("panel4_mc.close4");
  EXPECT_EQ(at("inventory.obj18")->currentState(), 1);
  wait(200);
  EXPECT_TRUE(flag("ph34"));
  EXPECT_EQ(at("panel4_mc")->currentState(), 5);
  select(18);
  EXPECT_TRUE(at("panel4_mc.object19")->visible);
  tap("panel4_mc.close4");
  EXPECT_EQ(at("inventory.obj18")->currentState(), 5);
}

// An inspected item may leave the bar while its panel is open (the sofa's check takes item 9
// 200 ms after the last slot is filled); the close then shows no icon for it.
TEST_F(Level1Selection, AnItemUsedUpWhileItsPanelIsOpenDoesNotComeBack) {
  flag("ph33") = true;
  for (int item : {9, 4, 17, 7, 1}) give(item);
  open(20);
  tap("hits20");
  for (int k = 1; k <= 4; ++k) fillSofaSlot(k);
  select(9);  // within the 200 ms
  ASSERT_TRUE(at("panel1_mc")->visible);
  wait(200);
  ASSERT_FALSE(bar().holds(9));
  tap("panel1_mc.close1");
  EXPECT_FALSE(at("inventory.obj9")->visible);
  EXPECT_TRUE(scene()->bar().firstEmpty() == 1);
}

}  // namespace
}  // namespace level1test
