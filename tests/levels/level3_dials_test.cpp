// Level three's four dial puzzles: each solves on its target states with its precondition, and
// only then; 300 ms after the solving tap it sets its flag, removes its clue item and returns.
#include <gtest/gtest.h>

#include "level3_game.h"

namespace level3test {
namespace {

struct Dial {
  std::string cls, view, parent, stem;
  std::vector<int> targets;
  int states;
  std::initializer_list<const char*> needs;  // flags of the precondition
  int clueItem;                              // given to the player first; 0: none
  std::string sets;
  std::string opened;  // the parent view's clip that the flag opens
};

const Dial kDials[] = {
    {"slou1", "zoom4", "zoom3", "s", {7, 4, 2}, 10, {"open1"}, 0, "open2", "cub.cu1"},
    {"slou2", "zoom10", "zoom9", "n", {3, 2, 4}, 6, {}, 1, "open3", "home.door"},
    {"slou3", "zoom8", "zoom7", "a", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, {}, 0, "open4", "cub1.cu2"},
    {"slou4", "zoom16", "zoom15", "d", {8, 8, 4, 6}, 9, {"open7"}, 2, "open5", "cub2.cu3"},
};

class Level3Dials : public Level3Game {
 public:
  void enter(const Dial& d) {
    enterLevel();
    wait(100);
    give(5);
    if (d.clueItem) give(d.clueItem);  // item 1 also gives slou2 its precondition, th1
    go(d.view);
    wait(100);
  }
};

TEST_F(Level3Dials, EachSolvesOnItsTargetsAndActs300MsLater) {
  for (const auto& d : kDials) {
    SCOPED_TRACE(d.cls);
    enter(d);
    set(d.needs);
    expectSolvedThenActs(d, d.parent);
    if (d.clueItem) {
      EXPECT_FALSE(bar().holds(d.clueItem));
      EXPECT_FALSE(at("storagedevice.stobj" + std::to_string(d.clueItem))->visible);
    }
    EXPECT_EQ(itemIn(1), 5);
    EXPECT_EQ(itemIn(2), 0);
  }
}

TEST_F(Level3Dials, WithoutThePreconditionNothingSolvesUntilTheNextTapAfterIt) {
  for (const auto& d : kDials) {
    if (d.cls == "slou3") continue;  // it has none
    SCOPED_TRACE(d.cls);
    enter(d);
    if (d.cls == "slou2") flag("th1") = false;  // the dials come before item 1
    int before = ads();
    allOnTarget(d);
    wait(400);
    EXPECT_FALSE(puzzle(d)->solved());
    EXPECT_FALSE(flag(d.sets));
    EXPECT_EQ(view(), d.view);
    set(d.needs);
    if (d.cls == "slou2") flag("th1") = true;
    wait(400);
    EXPECT_FALSE(flag(d.sets));
    // A full turn of one piece brings it back onto its target: that tap solves.
    for (int n = 0; n < d.states; ++n) tap(piece(d, 1));
    EXPECT_TRUE(puzzle(d)->solved());
    EXPECT_EQ(ads() - before, 1);
    wait(300);
    EXPECT_TRUE(flag(d.sets));
  }
}

TEST_F(Level3Dials, ThreeOnlySolvesWithEveryPieceOnItsOwnNumber) {
  const Dial& d = kDials[2];
  enter(d);
  for (std::size_t k = 1; k <= 8; ++k) turn(piece(d, k), static_cast<int>(k));
  turn(piece(d, 9), 8);
  EXPECT_FALSE(puzzle(d)->solved());
  tap(piece(d, 9));
  EXPECT_TRUE(puzzle(d)->solved());
}

TEST_F(Level3Dials, APieceStepsAloneAndWrapsFromItsLastState) {
  const Dial& d = kDials[0];
  enterLevel();
  go(d.view);
  // Taps before the arming do nothing.
  tap(piece(d, 1));
  EXPECT_EQ(at(piece(d, 1))->currentState(), 1);
  wait(100);
  for (int n = 1; n <= 9; ++n) tap(piece(d, 1));
  EXPECT_EQ(at(piece(d, 1))->currentState(), 10);
  EXPECT_EQ(at(piece(d, 2))->currentState(), 1);
  tap(piece(d, 1));
  EXPECT_EQ(at(piece(d, 1))->currentState(), 1);
}

TEST_F(Level3Dials, AViewEntryMakesAFreshPuzzleWithEveryPieceAtOne) {
  const Dial& d = kDials[3];
  enter(d);
  turn(piece(d, 1), 5);
  back();
  tap("zss4");
  for (std::size_t k = 1; k <= 4; ++k) EXPECT_EQ(at(piece(d, k))->currentState(), 1);
  EXPECT_FALSE(puzzle(d)->armed());
}

}  // namespace
}  // namespace level3test
