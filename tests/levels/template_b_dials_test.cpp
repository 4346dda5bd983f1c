// The dial puzzles of levels three to eight, one row each: every dial solves on its target
// states once all its preconditions hold, and only then; 300 ms after the solving tap it sets
// its flag, spends its clue item if it has one and returns to its parent view (or opens a clip
// of its own), where the opened clip shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "tests/levels/template_b_game.h"

namespace {

struct DialRow {
  int level;
  std::string cls, view, after, stem;  // cls: the puzzle's instance on its view
  int states;
  std::vector<int> targets;
  std::vector<const char*> needs;  // flags of the precondition
  std::vector<int> held;           // items given before the view is entered, in bar order
  int clueItem;                    // spent by the solution; 0: none
  const char* guard;               // the once-flag of the spending; "": none
  std::string sets;
  std::string opened;  // the clip that the solution opens, in the view shown after it
  int panelItem = 0;   // the item whose panel holds the dials, opened before they are turned
  templatebtest::LevelStart start = {};
};

constexpr templatebtest::LevelStart kRevised = templatebtest::kRevisedStart;

const DialRow kDials[] = {
    {3, "slou1", "zoom4", "zoom3", "s", 10, {7, 4, 2}, {"open1"}, {5}, 0, "", "open2", "cub.cu1"},
    // Item 1 is slou2's clue and its precondition th1 at once.
    {3,
     "slou2",
     "zoom10",
     "zoom9",
     "n",
     6,
     {3, 2, 4},
     {"th1"},
     {5, 1},
     1,
     "fr2",
     "open3",
     "home.door"},
    {3,
     "slou3",
     "zoom8",
     "zoom7",
     "a",
     9,
     {1, 2, 3, 4, 5, 6, 7, 8, 9},
     {},
     {5},
     0,
     "",
     "open4",
     "cub1.cu2"},
    {3,
     "slou4",
     "zoom16",
     "zoom15",
     "d",
     9,
     {8, 8, 4, 6},
     {"open7"},
     {5, 2},
     2,
     "fr3",
     "open5",
     "cub2.cu3"},
    {4,
     "solution1",
     "zoom23",
     "zoom22",
     "s",
     11,
     {6, 2, 5, 4},
     {"cl1"},
     {5, 6, 9, 7},
     0,
     "",
     "open1",
     "box"},
    {4,
     "solution2",
     "zoom11",
     "zoom10",
     "n",
     11,
     {3, 8, 2},
     {"use3"},
     {5, 6, 9, 7},
     9,
     "fr1",
     "open2",
     "cup.cu1"},
    // solv1, placed as the level's puzz, opens its own container and keeps the view.
    {5,
     "puzz",
     "zoom19",
     "zoom19",
     "s",
     5,
     {1, 2, 3, 4, 5},
     {"open1"},
     {2, 8, 9},
     2,
     "fr4",
     "open5",
     "puzz.loc"},
    {5,
     "solv2",
     "zoom5",
     "zoom4",
     "n",
     11,
     {2, 6, 2},
     {"open4"},
     {2, 8, 9},
     0,
     "",
     "open6",
     "cub.cu1"},
    {6,
     "sol1",
     "zoom3",
     "zoom1",
     "s",
     10,
     {6, 4, 9},
     {"open8"},
     {1, 2},
     1,
     "fr1",
     "open1",
     "cub.cu1"},
    {6,
     "sol2",
     "zoom8",
     "zoom6",
     "n",
     3,
     {3, 2, 1},
     {"open10", "cl2", "open9"},
     {1, 2},
     0,
     "",
     "open2",
     "elec"},
    {6,
     "sol3",
     "zoom12",
     "zoom11",
     "a",
     26,
     {21, 19, 6, 6},
     {"open7"},
     {1, 2},
     2,
     "fr2",
     "open3",
     "cub1.cu1"},
    {6,
     "sol4",
     "zoom14",
     "zoom13",
     "n",
     10,
     {3, 6, 9, 5},
     {"use4"},
     {1, 2},
     0,
     "",
     "open4",
     "cub2.c1"},
    {6, "sol5", "zoom15", "zoom13", "n", 3, {2, 3, 1}, {"cl5"}, {1, 2}, 0, "", "open5", "cub2.c2"},
    {6,
     "sol6",
     "zoom19",
     "zoom18",
     "n",
     10,
     {5, 3, 9, 5},
     {"open12", "open13", "open14", "open15"},
     {1, 2},
     0,
     "",
     "open6",
     "woodbox"},
    // Inside item 5's panel, on every view; solved, the panel's lid shows item 8.
    {7,
     "panel3.addpuz",
     "bg1",
     "bg1",
     "g",
     11,
     {3, 5, 3, 4},
     {},
     {5},
     0,
     "",
     "",
     "panel3.stobj5",
     5,
     kRevised},
    {7,
     "colorballpuz",
     "zoom18",
     "zoom18",
     "g",
     15,
     {1, 3, 5, 4, 14, 9, 6, 2, 12, 13, 15, 11, 8, 10, 7},
     {"open25"},
     {},
     0,
     "",
     "open20",
     "ball",
     0,
     kRevised},
    {7,
     "redpuz",
     "zoom17",
     "zoom16",
     "g",
     11,
     {3, 9, 5, 6},
     {"open6"},
     {},
     0,
     "",
     "open7",
     "redbox",
     0,
     kRevised},
    {7,
     "woodpuz",
     "zoom13",
     "zoom12",
     "g",
     4,
     {4, 2, 1, 3},
     {"open5"},
     {2, 7},
     7,
     "fr14",
     "open10",
     "cupboard",
     0,
     kRevised},
    {8,
     "draw1puz",
     "zoom14",
     "zoom13",
     "g",
     11,
     {10, 5, 6, 7},
     {"open3"},
     {},
     0,
     "",
     "open4",
     "draw1",
     0,
     kRevised},
    {8,
     "draw2puz",
     "zoom17",
     "zoom16",
     "g",
     11,
     {4, 7, 2, 2},
     {"open25"},
     {},
     0,
     "",
     "open7",
     "draw2",
     0,
     kRevised},
    {8,
     "draw3puz",
     "zoom19",
     "zoom18",
     "g",
     3,
     {3, 2, 1},
     {"open8"},
     {2, 8},
     8,
     "fr14",
     "open9",
     "draw3",
     0,
     kRevised},
};

class TemplateBDials : public templatebtest::TemplateBLevels<DialRow> {
 public:
  // The row's items held, its preconditions all false, its view entered and its dials armed.
  void enter() {
    enterLevel();
    toStart();
    for (int item : row().held) give(item);
    for (const char* n : row().needs) flag(n) = false;
    go(row().view);
    wait(100);
    if (row().panelItem) {
      select(row().panelItem);
      wait(500);  // slid in
    }
  }
  void setNeeds(const char* except = nullptr) {
    for (const char* n : row().needs)
      if (!except || std::string(n) != except) flag(n) = true;
  }
  // Every piece on its target, and still nothing happens: no solution, no flag, no view change
  // and no advert since `adsBefore`.
  void expectShutOnTarget(int adsBefore) {
    const DialRow& d = row();
    allOnTarget(d);
    wait(400);
    EXPECT_FALSE(puzzle(d)->solved());
    EXPECT_FALSE(flag(d.sets));
    EXPECT_EQ(view(), d.view);
    EXPECT_EQ(ads(), adsBefore);
  }
  // The held items, in order, without the spent one.
  void expectBarHolds(const std::vector<int>& items) {
    for (std::size_t k = 0; k < items.size(); ++k)
      EXPECT_EQ(itemIn(static_cast<int>(k) + 1), items[k]) << "slot " << k + 1;
    EXPECT_EQ(itemIn(static_cast<int>(items.size()) + 1), 0);
  }
};

TEST_P(TemplateBDials, SolvesOnItsTargetsAndActs300MsLater) {
  const DialRow& d = row();
  enter();
  setNeeds();
  expectSolvedThenActs(d, d.after);
  std::vector<int> left = d.held;
  left.erase(std::remove(left.begin(), left.end(), d.clueItem), left.end());
  expectBarHolds(left);
  if (d.clueItem) {
    EXPECT_FALSE(bar().holds(d.clueItem));
    EXPECT_FALSE(at("storagedevice.stobj" + std::to_string(d.clueItem))->visible);
    EXPECT_TRUE(flag(d.guard));
  }
}

// Each precondition on its own holds the lock shut, however the dials stand.
TEST_P(TemplateBDials, EveryMissingPreconditionKeepsItShut) {
  const DialRow& d = row();
  for (const char* missing : d.needs) {
    SCOPED_TRACE(std::string("without ") + missing);
    enter();
    setNeeds(missing);
    int before = ads();
    expectShutOnTarget(before);
    for (int item : d.held) EXPECT_TRUE(bar().holds(item)) << item;
  }
}

// A precondition that comes true after the dials stand on target solves nothing by itself;
// the next tap that leaves them on target does.
using TemplateBDialsWithPreconditions = TemplateBDials;

TEST_P(TemplateBDialsWithPreconditions, WithoutThemNothingSolvesUntilTheNextTapAfterThem) {
  const DialRow& d = row();
  enter();
  int before = ads();
  expectShutOnTarget(before);
  setNeeds();
  wait(400);
  EXPECT_FALSE(flag(d.sets));
  // A full turn of one piece brings it back onto its target: that tap solves.
  for (int n = 0; n < d.states; ++n) tap(piece(d, 1));
  EXPECT_TRUE(puzzle(d)->solved());
  EXPECT_EQ(ads() - before, 1);
  wait(300);
  EXPECT_TRUE(flag(d.sets));
}

// Test names and failures show the row by its level and puzzle, not by its bytes.
std::string rowName(const DialRow& d) {
  return "level" + std::to_string(d.level) + "_" + d.cls.substr(d.cls.rfind('.') + 1);
}
void PrintTo(const DialRow& d, std::ostream* os) {
  *os << rowName(d);
}
auto byRow = [](const ::testing::TestParamInfo<DialRow>& info) { return rowName(info.param); };

INSTANTIATE_TEST_SUITE_P(LevelsThreeToEight, TemplateBDials, ::testing::ValuesIn(kDials), byRow);
INSTANTIATE_TEST_SUITE_P(LevelsThreeToEight, TemplateBDialsWithPreconditions,
                         ::testing::ValuesIn(templatebtest::rowsWhere(
                             kDials, [](const DialRow& d) { return !d.needs.empty(); })),
                         byRow);

}  // namespace
