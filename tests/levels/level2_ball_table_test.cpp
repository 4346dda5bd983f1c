// Level two's ball table on "s1": six coloured balls and fifteen reds, each only once the clue
// of item 15 is known, then the stick of item 30.
#include "tests/levels/level2_game.h"

namespace level2test {
namespace {

class Level2BallTable : public Level2Game {
 protected:
  // From "pg1" by the arrow to "pg2", then hotspot 4.
  void toTable() {
    tap("backbutton");
    open(4);
    ASSERT_EQ(view(), "s1");
  }
  plat::Clip* spot(int k) { return at("tableball.red.r" + std::to_string(k)); }
};

TEST_F(Level2BallTable, NoBallBeforeTheClueAndNoneWithTheWrongItem) {
  give(21);
  give(22);
  give(15);
  toTable();
  select(21);
  tap("tableball.green");  // item 15 never inspected
  EXPECT_FALSE(flag("green1"));
  EXPECT_TRUE(bar().holds(21));
  select(15);
  tap("panel13_mc.close13");  // inspected, but the clue not tapped
  select(21);
  tap("tableball.green");
  EXPECT_FALSE(flag("green1"));
  EXPECT_TRUE(flag("h21"));  // the selection stays as it was
  select(15);
  tap("panel13_mc.clue1");
  tap("panel13_mc.close13");
  select(22);
  tap("tableball.green");  // the wrong ball
  EXPECT_FALSE(flag("green1"));
  EXPECT_TRUE(bar().holds(22));
  select(21);
  tap("tableball.green");
  EXPECT_TRUE(flag("green1"));
  EXPECT_FALSE(bar().holds(21));
  EXPECT_DOUBLE_EQ(at("tableball.green")->alpha, 1);
  EXPECT_DOUBLE_EQ(at("tableball.blue")->alpha, 0.1);
}

TEST_F(Level2BallTable, RedsNeedAllFifteenAndTheStackSelectedForEach) {
  learnClue();
  for (int n = 1; n <= 14; ++n) givePiece("ball", n);
  toTable();
  select(kRedBalls);
  tap("tableball.red");
  EXPECT_EQ(counter("countb1"), 0);  // fourteen held
  givePiece("ball", 15);
  EXPECT_EQ(scene()->field("ballcount"), plat::Value(15.0));
  for (int k = 1; k <= 15; ++k) {
    select(kRedBalls);
    tap("tableball.red");
    EXPECT_EQ(counter("countb1"), k);
    EXPECT_TRUE(flag("red" + std::to_string(k)));
    EXPECT_DOUBLE_EQ(spot(k)->alpha, 1);
    if (k < 15) {
      EXPECT_DOUBLE_EQ(spot(k + 1)->alpha, 0.1);
    }
    // The stack is released with no glow at all; the next red needs a new selection.
    EXPECT_FALSE(flag("h25"));
    EXPECT_TRUE(bar().icon(kRedBalls)->filters.empty());
    EXPECT_DOUBLE_EQ(bar().icon(kRedBalls)->alpha, 1);
    EXPECT_EQ(bar().held(kRedBalls), 15 - k);
    tap("tableball.red");  // unselected: nothing
    EXPECT_EQ(counter("countb1"), k);
  }
  EXPECT_TRUE(bar().holds(kRedBalls));
  wait(10);
  EXPECT_FALSE(bar().holds(kRedBalls));  // 10 ms after the fifteenth
  EXPECT_FALSE(flag("ph57"));            // six coloured balls still missing
}

TEST_F(Level2BallTable, TheLastBallCompletesTheTableAndTheStickEndsIt) {
  learnClue();
  giveAllReds();
  const int colours[] = {21, 22, 23, 24, 26, 27};
  const char* const names[] = {"green", "blue", "black", "pink", "brown", "yellow"};
  for (int item : colours) give(item);
  give(30);
  toTable();
  for (int k = 1; k <= 15; ++k) {
    select(kRedBalls);
    tap("tableball.red");
  }
  wait(110);
  for (int i = 0; i < 5; ++i) {
    select(colours[i]);
    tap(std::string("tableball.") + names[i]);
  }
  wait(100);
  EXPECT_FALSE(flag("ph57"));
  select(27);
  tap("tableball.yellow");
  wait(99);
  EXPECT_FALSE(flag("ph57"));
  wait(1);
  EXPECT_TRUE(flag("ph57"));
  EXPECT_FALSE(bar().holds(15));
  EXPECT_EQ(at("tableball")->currentState(), 2);

  select(30);
  tap("tableball.stick");
  EXPECT_FALSE(bar().holds(30));
  for (int state = 3; state <= 6; ++state) {
    EXPECT_EQ(at("tableball")->currentState(), state);
    EXPECT_FALSE(backShown());
    wait(200);
  }
  EXPECT_EQ(at("tableball")->currentState(), 7);
  EXPECT_TRUE(flag("ph58"));
  EXPECT_TRUE(backShown());

  // The views rebuild the table from the flags: "s1" done, "pg2"'s picture in state 2.
  back();
  EXPECT_EQ(at("bigtable")->currentState(), 2);
  EXPECT_DOUBLE_EQ(at("bigtable.r15")->alpha, 1);
  open(4);
  EXPECT_EQ(at("tableball")->currentState(), 7);
  EXPECT_DOUBLE_EQ(at("tableball.red.r7")->alpha, 1);
}

}  // namespace
}  // namespace level2test
