// Level two's code lock on "s11": "281" once the keyboard is solved and the paper marked, the
// swipe of item 20, then "573"; the lock's progress comes back 10 ms after each entry.
#include "tests/levels/level2_game.h"

namespace level2test {
namespace {

class Level2CodeLock : public Level2Game {
 protected:
  void toLock() {
    open(1);
    ASSERT_EQ(view(), "s11");
    wait(10);  // the lock's restore
  }
  void type(const std::string& digits) {
    for (char d : digits) tap(std::string("pass.n") + d);
  }
  std::string shown() { return at("pass.num_text")->text(); }
};

TEST_F(Level2CodeLock, TheFirstCodeNeedsBothFlagsAndAFreshEntry) {
  toLock();
  type("281");
  EXPECT_EQ(shown(), "281");
  EXPECT_FALSE(flag("ph20"));
  flag("ph12") = true;
  flag("ph17") = true;
  type("4");  // the display is not compared again until it reads the code anew
  type("56");
  type("9");  // a sixth digit is ignored
  EXPECT_EQ(shown(), "28145");
  tap("pass.clear_mc");
  EXPECT_EQ(shown(), "");
  type("573");  // the second code opens nothing in state 1
  EXPECT_FALSE(flag("ph22"));
  tap("pass.clear_mc");
  type("281");
  EXPECT_TRUE(flag("ph20"));
  wait(99);
  EXPECT_EQ(at("pass.r1")->currentState(), 1);
  wait(1);
  EXPECT_EQ(at("pass.r1")->currentState(), 2);
  type("7");  // the keys are spent
  EXPECT_EQ(shown(), "281");
}

TEST_F(Level2CodeLock, SwipeThenSecondCodeOpensTheLockAndTakesItem18) {
  give(20);
  give(18);
  flag("ph12") = true;
  flag("ph17") = true;
  toLock();
  select(20);
  tap("pass.swipe");  // before the first code
  EXPECT_EQ(at("pass")->currentState(), 1);
  type("281");
  tap("pass.swipe");  // item 20 is selected
  EXPECT_EQ(at("pass")->currentState(), 2);
  EXPECT_FALSE(backShown());
  wait(300);
  EXPECT_EQ(at("pass")->currentState(), 3);
  EXPECT_TRUE(bar().holds(20));
  wait(300);
  EXPECT_EQ(at("pass")->currentState(), 4);
  EXPECT_TRUE(flag("ph21"));
  EXPECT_FALSE(bar().holds(20));
  EXPECT_TRUE(backShown());

  type("573");
  EXPECT_TRUE(flag("ph22"));
  EXPECT_TRUE(bar().holds(18));
  wait(100);
  EXPECT_TRUE(flag("ph23"));
  EXPECT_FALSE(bar().holds(18));
  EXPECT_EQ(at("pass")->currentState(), 5);

  back();
  for (const char* lamp : {"r1", "r2", "r3", "windoor"}) EXPECT_EQ(at(lamp)->currentState(), 2);
  open(1);
  EXPECT_EQ(at("pass")->currentState(), 1);
  wait(10);
  EXPECT_EQ(at("pass")->currentState(), 5);
}

TEST_F(Level2CodeLock, AnEntryAfterTheSwipeShowsTheSecondCodeOnly) {
  flag("ph20") = true;
  toLock();
  EXPECT_EQ(at("pass")->currentState(), 1);
  EXPECT_EQ(at("pass.r1")->currentState(), 2);
  back();
  flag("ph21") = true;
  toLock();
  ASSERT_EQ(at("pass")->currentState(), 4);
  type("281");  // the first code's keys are gone in state 4
  EXPECT_EQ(shown(), "281");
  tap("pass.clear_mc");
  type("573");
  EXPECT_TRUE(flag("ph22"));
}

}  // namespace
}  // namespace level2test
