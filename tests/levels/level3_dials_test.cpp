// Level three's dials beyond what every dial does (template_b_dials_test.cpp): the nine-piece
// dial, one piece's steps and a fresh puzzle on every entry.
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
    {.cls = "slou1",
     .view = "zoom4",
     .parent = "zoom3",
     .stem = "s",
     .targets = {7, 4, 2},
     .states = 10,
     .needs = {"open1"},
     .clueItem = 0,
     .sets = "open2",
     .opened = "cub.cu1"},
    {.cls = "slou2",
     .view = "zoom10",
     .parent = "zoom9",
     .stem = "n",
     .targets = {3, 2, 4},
     .states = 6,
     .needs = {},
     .clueItem = 1,
     .sets = "open3",
     .opened = "home.door"},
    {.cls = "slou3",
     .view = "zoom8",
     .parent = "zoom7",
     .stem = "a",
     .targets = {1, 2, 3, 4, 5, 6, 7, 8, 9},
     .states = 9,
     .needs = {},
     .clueItem = 0,
     .sets = "open4",
     .opened = "cub1.cu2"},
    {.cls = "slou4",
     .view = "zoom16",
     .parent = "zoom15",
     .stem = "d",
     .targets = {8, 8, 4, 6},
     .states = 9,
     .needs = {"open7"},
     .clueItem = 2,
     .sets = "open5",
     .opened = "cub2.cu3"},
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
