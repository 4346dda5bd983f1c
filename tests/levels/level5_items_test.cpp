// Level five's item chain at its edges: the pickups inside the panels use up the item of
// their panel before the new item takes its slot, the panel switches mark their icons, the glass
// takes item 6 only after item 3's switch, item 1 can be taken from the sofa at any step, and the
// exit runs once.
#include <gtest/gtest.h>

#include "level5_game.h"

namespace level5test {
namespace {

using Level5Items = Level5Game;

TEST_F(Level5Items, ItemThreeTakesTheSlotAfterItemOneIsUsedUp) {
  wait(100);
  give(1);
  give(8);
  // Closed before item 3 is taken, the panel gives icon 1 back at alpha 1.
  select(1);
  EXPECT_FALSE(at("storagedevice.stobj1")->visible);
  wait(500);
  tap("panel1_mc.close1_mc");
  EXPECT_TRUE(at("storagedevice.stobj1")->visible);
  EXPECT_DOUBLE_EQ(at("storagedevice.stobj1")->alpha, 1);
  wait(500);
  select(1);
  wait(500);
  tap("panel1_mc.thing3");
  EXPECT_TRUE(flag("fr1"));
  EXPECT_EQ(itemIn(1), 8);
  EXPECT_EQ(itemIn(2), 3);
  EXPECT_EQ(itemIn(3), 0);
  tap("panel1_mc.close1_mc");
  EXPECT_FALSE(at("storagedevice.stobj1")->visible);
  EXPECT_FALSE(scene()->panelOpen);
}

// The icons of items 2 and 3 show their panel's switch only once it has been tapped.
TEST_F(Level5Items, ThePanelSwitchesMarkTheirIconsOnlyOnceTapped) {
  struct Case {
    int item;
    const char* control;
    const char* mark;
    const char* flag;
  };
  for (const Case c : {Case{2, "panel2_mc.pk", "storagedevice.stobj2.obj2", "open1"},
                       Case{3, "panel3_mc.pk2", "storagedevice.stobj3.obj3", "open2"}}) {
    SCOPED_TRACE("item " + std::to_string(c.item));
    enterLevel();
    wait(100);
    give(c.item);
    std::string close =
        "panel" + std::to_string(c.item) + "_mc.close" + std::to_string(c.item) + "_mc";
    select(c.item);
    wait(500);
    tap(close);
    EXPECT_EQ(at(c.mark)->currentState(), 1);
    EXPECT_TRUE(at("storagedevice.stobj" + std::to_string(c.item))->visible);
    wait(500);
    select(c.item);
    wait(500);
    tap(c.control);
    EXPECT_TRUE(flag(c.flag));
    tap(close);
    EXPECT_EQ(at(c.mark)->currentState(), 2);
    EXPECT_TRUE(bar().holds(c.item));
  }
}

TEST_F(Level5Items, TheGlassTakesItemSixOnlyAfterTheCaseIsOpen) {
  wait(100);
  give(3);
  give(6);
  go("zoom16");
  select(6);
  tap("gla.gl.hitstobj5");
  EXPECT_FALSE(flag("use5"));
  EXPECT_TRUE(bar().holds(6));
  EXPECT_DOUBLE_EQ(at("storagedevice.stobj6")->alpha, 1);
  EXPECT_EQ(at("gla.gl")->currentState(), 1);
  select(3);
  wait(500);
  tap("panel3_mc.pk2");
  tap("panel3_mc.close3_mc");
  EXPECT_EQ(at("storagedevice.stobj3.obj3")->currentState(), 2);
  wait(500);
  select(6);
  tap("gla.gl.hitstobj5");
  EXPECT_TRUE(flag("use5"));
  EXPECT_FALSE(bar().holds(6));
  EXPECT_FALSE(bar().holds(3));
  EXPECT_EQ(itemIn(1), 0);
  EXPECT_EQ(ads(), 0);
  wait(600);
  EXPECT_EQ(at("gla.gl")->currentState(), 5);
  tap("gla.gl.thing4");
  EXPECT_TRUE(bar().holds(4));
  // Every copy of the glass has given item 4 away.
  for (const char* v : {"bg1", "zoom20"}) {
    go(v);
    EXPECT_EQ(at("cub.gl")->currentState(), 5) << v;
    EXPECT_FALSE(at("cub.gl.thing4")->visible) << v;
  }
}

TEST_F(Level5Items, ItemOneCanBeTakenFromTheSofaAtAnyStep) {
  for (int steps : {0, 1, 4}) {
    SCOPED_TRACE(std::to_string(steps) + " steps");
    enterLevel();
    wait(100);
    give(5);
    go("zoom9");
    int before = ads();
    select(5);
    tap("soba.hitstobj1");
    EXPECT_TRUE(flag("use1"));
    EXPECT_EQ(ads() - before, 1);
    wait(200 * steps);
    tap("soba.thing1");
    EXPECT_TRUE(bar().holds(1));
    wait(1000);
    EXPECT_EQ(at("soba")->currentState(), 5);
    EXPECT_FALSE(at("soba.thing1")->visible);
    go("bg1");
    EXPECT_EQ(at("soba")->currentState(), 5);
    EXPECT_FALSE(at("soba.thing1")->visible);
  }
}

// Back during the door's steps: "zoom20" ends the level on its entry, and the door's own step
// to it, bound to the door that has gone, never comes: the exit runs once.
TEST_F(Level5Items, BackDuringTheDoorsStepsEndsTheLevelOnce) {
  wait(100);
  give(10);
  tap("hit9");
  tap("zss6");
  ASSERT_EQ(view(), "zoom21");
  select(10);
  tap("hitstobj6");
  EXPECT_TRUE(flag("use6"));
  EXPECT_EQ(ads(), 1);
  wait(200);
  back();
  EXPECT_EQ(view(), "zoom20");
  EXPECT_EQ(at("fdoor")->currentState(), 4);
  EXPECT_FALSE(at("back_btn")->visible);
  EXPECT_FALSE(at("zss6")->visible);
  EXPECT_FALSE(at("storagedevice")->visible);
  int seconds = shell().timeCount[5];
  wait(500);
  EXPECT_EQ(shell().currentLabel(), "escapepage");
  EXPECT_EQ(shell().timeCount[5], seconds);
  wait(1000);
  EXPECT_EQ(shell().currentLabel(), "escapepage");
}

}  // namespace
}  // namespace level5test
