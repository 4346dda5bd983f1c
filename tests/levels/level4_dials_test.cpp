// Level four's two dial puzzles: each solves on its target states with its precondition, and
// only then; 300 ms after the solving tap it sets its flag, runs its clue removal and returns.
#include <gtest/gtest.h>

#include "level4_game.h"

namespace level4test {
namespace {

struct Dial {
  std::string cls, view, parent, stem;
  std::vector<int> targets;
  const char* need;  // the precondition's flag
  int clueItem;      // used up by the solution; 0: none
  std::string sets;
  std::string opened;  // the parent view's clip that the flag opens
};

const Dial kDials[] = {
    {"solution1", "zoom23", "zoom22", "s", {6, 2, 5, 4}, "cl1", 0, "open1", "box"},
    {"solution2", "zoom11", "zoom10", "n", {3, 8, 2}, "use3", 9, "open2", "cup.cu1"},
};
constexpr int kStates = 11;

class Level4Dials : public Level4Game {
 public:
  // Items 1 .. 3 and 9 held, item 9 in slot 3.
  void enter(const Dial& d) {
    enterLevel();
    wait(100);
    give(5);
    give(6);
    give(9);
    give(7);
    go(d.view);
    wait(100);
  }
};

TEST_F(Level4Dials, EachSolvesOnItsTargetsAndActs300MsLater) {
  for (const auto& d : kDials) {
    SCOPED_TRACE(d.cls);
    enter(d);
    flag(d.need) = true;
    expectSolvedThenActs(d, d.parent);
    if (d.clueItem) {
      // The map leaves the bar and the later items move down one slot.
      EXPECT_FALSE(bar().holds(9));
      EXPECT_TRUE(flag("fr1"));
      EXPECT_EQ(itemIn(3), 7);
      EXPECT_EQ(itemIn(4), 0);
    } else {
      EXPECT_EQ(itemIn(3), 9);
    }
  }
}

TEST_F(Level4Dials, WithoutThePreconditionNothingSolvesUntilTheNextTapAfterIt) {
  for (const auto& d : kDials) {
    SCOPED_TRACE(d.cls);
    enter(d);
    int before = ads();
    allOnTarget(d);
    wait(400);
    EXPECT_FALSE(puzzle(d)->solved());
    EXPECT_FALSE(flag(d.sets));
    EXPECT_EQ(view(), d.view);
    EXPECT_EQ(ads(), before);
    flag(d.need) = true;
    wait(400);
    EXPECT_FALSE(flag(d.sets));
    // A full turn of one piece brings it back onto its target: that tap solves.
    for (int n = 0; n < kStates; ++n) tap(piece(d, 1));
    EXPECT_TRUE(puzzle(d)->solved());
    wait(300);
    EXPECT_TRUE(flag(d.sets));
  }
}

// The digits beside the box show 1, 4, 1, 5 once the box is open, in the room as up close.
TEST_F(Level4Dials, TheOpenBoxShowsItsDigits) {
  wait(100);
  go("zoom22");
  EXPECT_EQ(at("num1")->currentState(), 1);
  flag("open1") = true;
  for (const char* v : {"zoom22", "bg1"}) {
    go(v);
    EXPECT_EQ(at("num1")->currentState(), 2);
    const int shown[] = {1, 4, 1, 5};
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(at("num1.g" + std::to_string(k))->currentState(), shown[k - 1]) << v;
  }
}

}  // namespace
}  // namespace level4test
