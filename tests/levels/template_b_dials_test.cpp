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
    {.level = 3,
     .cls = "slou1",
     .view = "zoom4",
     .after = "zoom3",
     .stem = "s",
     .states = 10,
     .targets = {7, 4, 2},
     .needs = {"open1"},
     .held = {5},
     .clueItem = 0,
     .guard = "",
     .sets = "open2",
     .opened = "cub.cu1"},
    // Item 1 is slou2's clue and its precondition th1 at once.
    {.level = 3,
     .cls = "slou2",
     .view = "zoom10",
     .after = "zoom9",
     .stem = "n",
     .states = 6,
     .targets = {3, 2, 4},
     .needs = {"th1"},
     .held = {5, 1},
     .clueItem = 1,
     .guard = "fr2",
     .sets = "open3",
     .opened = "home.door"},
    {.level = 3,
     .cls = "slou3",
     .view = "zoom8",
     .after = "zoom7",
     .stem = "a",
     .states = 9,
     .targets = {1, 2, 3, 4, 5, 6, 7, 8, 9},
     .needs = {},
     .held = {5},
     .clueItem = 0,
     .guard = "",
     .sets = "open4",
     .opened = "cub1.cu2"},
    {.level = 3,
     .cls = "slou4",
     .view = "zoom16",
     .after = "zoom15",
     .stem = "d",
     .states = 9,
     .targets = {8, 8, 4, 6},
     .needs = {"open7"},
     .held = {5, 2},
     .clueItem = 2,
     .guard = "fr3",
     .sets = "open5",
     .opened = "cub2.cu3"},
    {.level = 4,
     .cls = "solution1",
     .view = "zoom23",
     .after = "zoom22",
     .stem = "s",
     .states = 11,
     .targets = {6, 2, 5, 4},
     .needs = {"cl1"},
     .held = {5, 6, 9, 7},
     .clueItem = 0,
     .guard = "",
     .sets = "open1",
     .opened = "box"},
    {.level = 4,
     .cls = "solution2",
     .view = "zoom11",
     .after = "zoom10",
     .stem = "n",
     .states = 11,
     .targets = {3, 8, 2},
     .needs = {"use3"},
     .held = {5, 6, 9, 7},
     .clueItem = 9,
     .guard = "fr1",
     .sets = "open2",
     .opened = "cup.cu1"},
    // solv1, placed as the level's puzz, opens its own container and keeps the view.
    {.level = 5,
     .cls = "puzz",
     .view = "zoom19",
     .after = "zoom19",
     .stem = "s",
     .states = 5,
     .targets = {1, 2, 3, 4, 5},
     .needs = {"open1"},
     .held = {2, 8, 9},
     .clueItem = 2,
     .guard = "fr4",
     .sets = "open5",
     .opened = "puzz.loc"},
    {.level = 5,
     .cls = "solv2",
     .view = "zoom5",
     .after = "zoom4",
     .stem = "n",
     .states = 11,
     .targets = {2, 6, 2},
     .needs = {"open4"},
     .held = {2, 8, 9},
     .clueItem = 0,
     .guard = "",
     .sets = "open6",
     .opened = "cub.cu1"},
    {.level = 6,
     .cls = "sol1",
     .view = "zoom3",
     .after = "zoom1",
     .stem = "s",
     .states = 10,
     .targets = {6, 4, 9},
     .needs = {"open8"},
     .held = {1, 2},
     .clueItem = 1,
     .guard = "fr1",
     .sets = "open1",
     .opened = "cub.cu1"},
    {.level = 6,
     .cls = "sol2",
     .view = "zoom8",
     .after = "zoom6",
     .stem = "n",
     .states = 3,
     .targets = {3, 2, 1},
     .needs = {"open10", "cl2", "open9"},
     .held = {1, 2},
     .clueItem = 0,
     .guard = "",
     .sets = "open2",
     .opened = "elec"},
    {.level = 6,
     .cls = "sol3",
     .view = "zoom12",
     .after = "zoom11",
     .stem = "a",
     .states = 26,
     .targets = {21, 19, 6, 6},
     .needs = {"open7"},
     .held = {1, 2},
     .clueItem = 2,
     .guard = "fr2",
     .sets = "open3",
     .opened = "cub1.cu1"},
    {.level = 6,
     .cls = "sol4",
     .view = "zoom14",
     .after = "zoom13",
     .stem = "n",
     .states = 10,
     .targets = {3, 6, 9, 5},
     .needs = {"use4"},
     .held = {1, 2},
     .clueItem = 0,
     .guard = "",
     .sets = "open4",
     .opened = "cub2.c1"},
    {.level = 6,
     .cls = "sol5",
     .view = "zoom15",
     .after = "zoom13",
     .stem = "n",
     .states = 3,
     .targets = {2, 3, 1},
     .needs = {"cl5"},
     .held = {1, 2},
     .clueItem = 0,
     .guard = "",
     .sets = "open5",
     .opened = "cub2.c2"},
    {.level = 6,
     .cls = "sol6",
     .view = "zoom19",
     .after = "zoom18",
     .stem = "n",
     .states = 10,
     .targets = {5, 3, 9, 5},
     .needs = {"open12", "open13", "open14", "open15"},
     .held = {1, 2},
     .clueItem = 0,
     .guard = "",
     .sets = "open6",
     .opened = "woodbox"},
    // Inside item 5's panel, on every view; solved, the panel's lid shows item 8.
    {.level = 7,
     .cls = "panel3.addpuz",
     .view = "bg1",
     .after = "bg1",
     .stem = "g",
     .states = 11,
     .targets = {3, 5, 3, 4},
     .needs = {},
     .held = {5},
     .clueItem = 0,
     .guard = "",
     .sets = "",
     .opened = "panel3.stobj5",
     .panelItem = 5,
     .start = kRevised},
    {.level = 7,
     .cls = "colorballpuz",
     .view = "zoom18",
     .after = "zoom18",
     .stem = "g",
     .states = 15,
     .targets = {1, 3, 5, 4, 14, 9, 6, 2, 12, 13, 15, 11, 8, 10, 7},
     .needs = {"open25"},
     .held = {},
     .clueItem = 0,
     .guard = "",
     .sets = "open20",
     .opened = "ball",
     .panelItem = 0,
     .start = kRevised},
    {.level = 7,
     .cls = "redpuz",
     .view = "zoom17",
     .after = "zoom16",
     .stem = "g",
     .states = 11,
     .targets = {3, 9, 5, 6},
     .needs = {"open6"},
     .held = {},
     .clueItem = 0,
     .guard = "",
     .sets = "open7",
     .opened = "redbox",
     .panelItem = 0,
     .start = kRevised},
    {.level = 7,
     .cls = "woodpuz",
     .view = "zoom13",
     .after = "zoom12",
     .stem = "g",
     .states = 4,
     .targets = {4, 2, 1, 3},
     .needs = {"open5"},
     .held = {2, 7},
     .clueItem = 7,
     .guard = "fr14",
     .sets = "open10",
     .opened = "cupboard",
     .panelItem = 0,
     .start = kRevised},
    {.level = 8,
     .cls = "draw1puz",
     .view = "zoom14",
     .after = "zoom13",
     .stem = "g",
     .states = 11,
     .targets = {10, 5, 6, 7},
     .needs = {"open3"},
     .held = {},
     .clueItem = 0,
     .guard = "",
     .sets = "open4",
     .opened = "draw1",
     .panelItem = 0,
     .start = kRevised},
    {.level = 8,
     .cls = "draw2puz",
     .view = "zoom17",
     .after = "zoom16",
     .stem = "g",
     .states = 11,
     .targets = {4, 7, 2, 2},
     .needs = {"open25"},
     .held = {},
     .clueItem = 0,
     .guard = "",
     .sets = "open7",
     .opened = "draw2",
     .panelItem = 0,
     .start = kRevised},
    {.level = 8,
     .cls = "draw3puz",
     .view = "zoom19",
     .after = "zoom18",
     .stem = "g",
     .states = 3,
     .targets = {3, 2, 1},
     .needs = {"open8"},
     .held = {2, 8},
     .clueItem = 8,
     .guard = "fr14",
     .sets = "open9",
     .opened = "draw3",
     .panelItem = 0,
     .start = kRevised},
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
