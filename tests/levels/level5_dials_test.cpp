// Level five's two dial puzzles: each solves on its target states with its precondition, and
// only then; 300 ms after the solving tap it sets its flag, runs its clue removal and returns
// (solv1 instead opens its own container and keeps the view).
#include <gtest/gtest.h>

#include "level5_game.h"

namespace level5test {
namespace {

struct Dial {
  std::string cls, view, after, stem;
  int states;
  std::vector<int> targets;
  const char* need;  // the precondition's flag
  int clueItem;      // used up by the solution; 0: none
  std::string sets;
  std::string opened;  // the clip that the solution opens, in the view shown after it
};

const Dial kDials[] = {
    {"puzz", "zoom19", "zoom19", "s", 5, {1, 2, 3, 4, 5}, "open1", 2, "open5", "puzz.loc"},
    {"solv2", "zoom5", "zoom4", "n", 11, {2, 6, 2}, "open4", 0, "open6", "cub.cu1"},
};

class Level5Dials : public Level5Game {
 public:
  // Items 2, 8 and 9 held, item 2 in slot 1.
  void enter(const Dial& d) {
    enterLevel();
    wait(100);
    give(2);
    give(8);
    give(9);
    go(d.view);
    wait(100);
  }
};

TEST_F(Level5Dials, EachSolvesOnItsTargetsAndActs300MsLater) {
  for (const auto& d : kDials) {
    SCOPED_TRACE(d.cls);
    enter(d);
    flag(d.need) = true;
    expectSolvedThenActs(d, d.after);
    if (d.clueItem) {
      // The note leaves the bar and the later items move down one slot.
      EXPECT_FALSE(bar().holds(2));
      EXPECT_TRUE(flag("fr4"));
      EXPECT_EQ(itemIn(1), 8);
      EXPECT_EQ(itemIn(2), 9);
      EXPECT_EQ(itemIn(3), 0);
    } else {
      EXPECT_EQ(itemIn(1), 2);
    }
  }
}

TEST_F(Level5Dials, WithoutThePreconditionNothingSolvesUntilTheNextTapAfterIt) {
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
    for (int n = 0; n < d.states; ++n) tap(piece(d, 1));
    EXPECT_TRUE(puzzle(d)->solved());
    wait(300);
    EXPECT_TRUE(flag(d.sets));
  }
}

// Met again, the solved lock shows its arrangement and open container; solved once more it
// asks for another advert but spends nothing further.
TEST_F(Level5Dials, TheFiveDialLockSolvedAgainSpendsNothing) {
  const Dial& d = kDials[0];
  enter(d);
  flag("open1") = true;
  allOnTarget(d);
  wait(300);
  tap("puzz.loc.thing10");
  ASSERT_TRUE(bar().holds(10));
  back();
  go("zoom19");
  wait(100);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(at(piece(d, k))->currentState(), k);
  EXPECT_EQ(at("puzz.loc")->currentState(), 2);
  EXPECT_FALSE(at("puzz.loc.thing10")->visible);
  int before = ads();
  for (int n = 0; n < d.states; ++n) tap(piece(d, 1));
  EXPECT_EQ(ads() - before, 1);
  wait(300);
  EXPECT_EQ(view(), "zoom19");
  EXPECT_EQ(itemIn(1), 8);
  EXPECT_EQ(itemIn(2), 9);
  EXPECT_EQ(itemIn(3), 10);
}

}  // namespace
}  // namespace level5test
