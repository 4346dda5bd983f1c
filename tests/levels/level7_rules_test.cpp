// Level seven's rules that count rather than test flags, each alone: the ball counter's windows
// and the lamps' order, and the lamp puzzle's course in the level.
#include <string>

#include "levels/level7/ball_counter.h"
#include "levels/level7/lamp_puzzle.h"
#include "tests/levels/level7_game.h"

namespace level7test {
namespace {

namespace l7 = levels::level7;
using l7::CounterUse;

TEST(Level7Counter, EachTargetTakesABallOnlyInItsWindow) {
  struct Case {
    int target, state;
    bool takes;
  } cases[] = {
      {21, 1, true},   {21, 4, true},  {21, 5, false}, {22, 3, false},  {22, 4, true},
      {22, 8, true},   {22, 9, false}, {23, 8, false}, {23, 9, true},   {23, 10, true},
      {23, 11, false}, {24, 11, true}, {24, 13, true}, {24, 14, false}, {25, 13, false},
      {25, 14, true},  {25, 15, true}, {20, 1, false}, {26, 14, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(l7::inWindow(c.target, c.state), c.takes) << c.target << " at " << c.state;
}

TEST(Level7Counter, UsesBeforeTheFullSetRestartsAndTheFifteenthBall) {
  struct Case {
    const char* what;
    l7::BallCounter before;
    bool fullSet;
    int target;
    CounterUse result;
    l7::BallCounter after;
  } cases[] = {
      {"fourteen balls", {1, 14}, false, 21, CounterUse::NotReady, {1, 14}},
      {"first ball", {1, 15}, true, 21, CounterUse::Advanced, {2, 14}},
      {"state 4 on the second target", {4, 12}, true, 22, CounterUse::Advanced, {5, 11}},
      {"state 9 on the second target", {9, 7}, true, 22, CounterUse::Restarted, {1, 15}},
      {"a wrong target at state 15", {15, 1}, true, 24, CounterUse::Restarted, {1, 15}},
      {"the fifteenth ball", {15, 1}, true, 25, CounterUse::Completed, {16, 0}},
  };
  for (const Case& c : cases) {
    l7::BallCounter counter = c.before;
    EXPECT_EQ(l7::useOnCounter(counter, c.target, c.fullSet), c.result) << c.what;
    EXPECT_EQ(counter.gcount, c.after.gcount) << c.what;
    EXPECT_EQ(counter.gcout, c.after.gcout) << c.what;
  }
}

TEST(Level7Lamps, TheOrderIsTwoFourOneThreeFromOpen3On) {
  struct Case {
    const char* what;
    int count, lamp;
    bool open3;
    int lit;
    std::string flag;
    int after;
  } cases[] = {
      {"lamp 2 before open3", 0, 2, false, 0, "", 0},
      {"lamp 2 first", 0, 2, true, 2, "t1", 1},
      {"lamp 4 second", 1, 4, false, 4, "t2", 2},
      {"lamp 1 third", 2, 1, true, 1, "t3", 3},
      {"lamp 3 last", 3, 3, true, 3, "t4", 0},
      {"the lamp just lit again", 1, 2, true, 0, "", 0},
      {"a wrong lamp after three", 3, 4, true, 0, "", 0},
      {"lamp 4 first", 0, 4, true, 0, "", 0},
  };
  for (const Case& c : cases) {
    l7::LampTap t = l7::lampTap(c.count, c.lamp, c.open3);
    EXPECT_EQ(t.lit, c.lit) << c.what;
    EXPECT_EQ(std::string(t.flag ? t.flag : ""), c.flag) << c.what;
    EXPECT_EQ(t.count, c.after) << c.what;
  }
}

TEST_F(Level7Game, TheLampsRestoreFromTheirFlagsAndStayUnarmedOnceSolved) {
  give(6);
  flag("open3") = true;
  wait(100);
  for (const char* lamp : {"lighting.g2", "lighting.g4", "lighting.g1"}) tap(lamp);
  tap("lighting.g1");  // wrong: all out, t1 .. t3 kept
  EXPECT_EQ(at("lighting.g2")->currentState(), 1);
  go("zoom8");
  go("bg1");
  for (const char* lamp : {"lighting.g2", "lighting.g4", "lighting.g1"})
    EXPECT_EQ(at(lamp)->currentState(), 2) << lamp;
  EXPECT_EQ(at("lighting.g3")->currentState(), 1);
  wait(100);
  int before = ads();
  for (const char* lamp : {"lighting.g2", "lighting.g4", "lighting.g1", "lighting.g3"}) tap(lamp);
  EXPECT_EQ(ads() - before, 1);
  EXPECT_FALSE(at("lighting.g1")->buttonMode);
  wait(299);
  EXPECT_FALSE(flag("open4"));
  wait(1);
  EXPECT_TRUE(flag("open4"));
  EXPECT_FALSE(bar().holds(6));
  EXPECT_EQ(at("stage1")->currentState(), 2);
  go("zoom8");
  go("bg1");
  wait(100);
  EXPECT_FALSE(at("lighting.g1")->buttonMode);
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(at("lighting.g" + std::to_string(k))->currentState(), 2) << k;
}

// The view left within 300 ms of the win: the result dies with the puzzle, t4 stays set, and
// the next lamp tapped on return wins again.
TEST_F(Level7Game, ALampWinLeftBehindComesAgainAtTheNextTap) {
  give(6);
  flag("open3") = true;
  wait(100);
  for (const char* lamp : {"lighting.g2", "lighting.g4", "lighting.g1", "lighting.g3"}) tap(lamp);
  go("zoom8");
  wait(300);
  EXPECT_FALSE(flag("open4"));
  EXPECT_TRUE(bar().holds(6));
  go("bg1");
  wait(100);
  int before = ads();
  tap("lighting.g1");
  EXPECT_EQ(ads() - before, 1);
  wait(300);
  EXPECT_TRUE(flag("open4"));
  EXPECT_FALSE(bar().holds(6));
  EXPECT_EQ(at("stage1")->currentState(), 2);
}

}  // namespace
}  // namespace level7test
