// Level six's stepping clips: the keyed cube and the door up close reach their views 800 ms
// after the use, and leaving their view while they step loses nothing, since the use flag was
// set at the use.
#include <gtest/gtest.h>

#include "level6_game.h"

namespace level6test {
namespace {

using Level6Steps = Level6Game;

TEST_F(Level6Steps, TheCubeAndTheDoorReachTheirViews800MsAfterTheUse) {
  const struct {
    int item;
    const char *view, *target, *clip, *to;
  } cases[] = {{7, "zoom23", "hitstobj4", "keycub", "zoom13"},
               {6, "zoom21", "hitstobj5", "fdoor", "zoom22"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    enterLevel();
    wait(100);
    give(c.item);
    go(c.view);
    select(c.item);
    tap(c.target);
    EXPECT_FALSE(bar().holds(c.item));
    EXPECT_EQ(at(c.clip)->currentState(), 2);
    wait(400);
    EXPECT_EQ(at(c.clip)->currentState(), 3);
    wait(399);
    EXPECT_EQ(view(), c.view);
    wait(1);
    EXPECT_EQ(view(), c.to);
  }
}

TEST_F(Level6Steps, LeavingTheDrawersLockWhileTheCubeStepsOpensTheDrawerAllTheSame) {
  wait(100);
  give(7);
  go("zoom13");
  go("zoom23");
  select(7);
  tap("hitstobj4");
  wait(200);
  back();
  EXPECT_EQ(view(), "zoom13");
  EXPECT_FALSE(at("zss7")->visible);
  EXPECT_EQ(at("cub2.c3")->currentState(), 4);
  EXPECT_TRUE(at("cub2.c3.thing14")->buttonMode);
  wait(1000);
  EXPECT_EQ(view(), "zoom13");
}

TEST_F(Level6Steps, LeavingTheDoorLockWhileTheDoorStepsStillEndsTheLevelAtTheDoor) {
  wait(100);
  give(6);
  go("zoom22");
  go("zoom21");
  select(6);
  tap("hitstobj5");
  wait(200);
  back();
  EXPECT_EQ(view(), "zoom22");
  EXPECT_EQ(at("fd")->currentState(), 4);
  EXPECT_FALSE(at("back_btn")->visible);
  EXPECT_FALSE(at("zss10")->visible);
  EXPECT_FALSE(at("storagedevice")->visible);
}

}  // namespace
}  // namespace level6test
