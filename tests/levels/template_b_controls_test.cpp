// The manifests of levels three to eight against their controls, one row each: in every view,
// closed and opened, every wired control takes a tap at its centre; the main view's controls
// show the hand; and no item that is not yet picked can be seen. In levels seven and eight every
// control with the hand answers the tap-down alone, and the panels' closes the tap-up, handless.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

#include "tests/levels/template_b_game.h"

namespace {

struct ControlsRow {
  int level;
  std::vector<const char*> views;   // every view the player can reach
  std::vector<const char*> opened;  // flags that open what the views hold shut
  int atLeast;                      // controls the sweep must meet
  int hotspots, items;
  std::vector<const char*> moreWired;  // main-view controls beyond back, arrows, hotspots, icons
  // Items that lie behind a lock, a switch or a step and must not show before; the level's own
  // test covers it when empty.
  std::set<int> foundLater;
  std::vector<const char*> reachedOpenOnly;  // views reached only through an opened clip
  templatebtest::LevelStart start = {};
  // The revised template: every control with the hand answers the tap-down, and the items'
  // panels (opened by these items) close on the tap-up of a close button without the hand.
  bool tapDownControls = false;
  std::vector<int> panelItems = {};
};

const ControlsRow kLevels[] = {
    {.level = 3,
     .views = {"bg1", "zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8",
               "zoom9", "zoom10", "zoom12", "zoom13", "zoom15", "zoom16", "zoom18", "zoom19",
               "zoom20"},
     .opened = {"open1", "open2", "open3", "open4", "open5", "use1", "use2", "use3", "use4",
                "use5"},
     .atLeast = 80,
     .hotspots = 10,
     .items = 10,
     .moreWired = {},
     .foundLater = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     .reachedOpenOnly = {"zoom12"}},  // the open doll house
    {.level = 4,
     .views = {"bg1",    "zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom5",  "zoom6",
               "zoom8",  "zoom10", "zoom11", "zoom13", "zoom15", "zoom16", "zoom17",
               "zoom19", "zoom20", "zoom21", "zoom22", "zoom23", "zoom27", "zoom28"},
     .opened = {"open1", "open2", "open3", "open4", "open7", "use1", "use2", "use24"},
     .atLeast = 100,
     .hotspots = 16,
     .items = 23,
     .moreWired = {},
     .foundLater = {1, 2, 3, 4, 9, 10, 13},  // every other item lies free from the start
     .reachedOpenOnly = {}},
    {.level = 5,
     .views = {"bg1", "zoom1", "zoom3", "zoom4", "zoom5", "zoom9", "zoom10", "zoom11", "zoom12",
               "zoom14", "zoom16", "zoom19", "zoom20", "zoom21"},
     .opened = {"open4", "open5", "open6", "use1", "use2", "use3", "use4", "use5"},
     .atLeast = 80,
     .hotspots = 9,
     .items = 10,
     .moreWired = {},
     .foundLater = {2, 3, 4, 5, 6, 7, 9, 10},   // items 1 and 8 lie free from the start
     .reachedOpenOnly = {"zoom10", "zoom14"}},  // the open sofa and the open cupboard door
    {.level = 6,
     .views = {"bg1",    "zoom1",  "zoom2",  "zoom3",  "zoom5",  "zoom6",  "zoom8",
               "zoom9",  "zoom10", "zoom11", "zoom12", "zoom13", "zoom14", "zoom15",
               "zoom17", "zoom18", "zoom19", "zoom21", "zoom22", "zoom23", "zoom24"},
     .opened = {"open1", "open2", "open3", "open4", "open5", "open6", "open9", "open10", "use9",
                "use10", "use11", "use12", "open12", "use13", "use4", "use8"},
     .atLeast = 100,
     .hotspots = 11,
     .items = 7,
     .moreWired = {"thing17", "thing18", "stool.op1", "cub1.op2"},
     .foundLater = {},
     .reachedOpenOnly = {}},
    {.level = 7,
     .views = {"bg1", "zoom1", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8", "zoom10",
               "zoom11", "zoom12", "zoom13", "zoom14", "zoom16", "zoom17", "zoom18", "zoom19",
               "zoom21", "zoom22"},
     .opened = {"use1", "use2", "use4", "open4", "open7", "open10", "open20"},
     .atLeast = 250,
     .hotspots = 7,
     .items = 12,
     .moreWired = {},
     .foundLater = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12},
     .reachedOpenOnly = {"zoom10", "zoom14"},
     .start = templatebtest::kRevisedStart,
     .tapDownControls = true,
     .panelItems = {3, 2, 5, 6, 7}},
    {.level = 8,
     .views = {"bg1",    "zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom5",  "zoom6",  "zoom7",
               "zoom8",  "zoom9",  "zoom10", "zoom11", "zoom12", "zoom13", "zoom14", "zoom15",
               "zoom16", "zoom17", "zoom18", "zoom19", "zoom20", "zoom21"},
     .opened = {"use2", "open2", "open3", "use4", "open5", "open1", "open4", "open6", "open7",
                "open9"},
     .atLeast = 110,
     .hotspots = 13,
     .items = 10,
     .moreWired = {},
     .foundLater = {3, 4, 5, 6, 7, 8, 9, 10},
     .reachedOpenOnly = {},
     .start = templatebtest::kRevisedStart,
     .tapDownControls = true,
     .panelItems = {2, 7, 8, 9, 6}},
};

// Test names show the row, not its bytes.
void PrintTo(const ControlsRow& r, std::ostream* os) {
  *os << "level" << r.level;
}

using TemplateBControls = templatebtest::TemplateBLevels<ControlsRow>;

TEST_P(TemplateBControls, EveryControlOfEveryViewTakesItsTap) {
  tapDownOnly = row().tapDownControls;
  sweepViews(row().views, row().opened);
  // The sweep met the hotspots, shortcuts, targets, pickups, dials and arrows.
  EXPECT_GT(checked, row().atLeast);
}

// The main view wires the back button, the arrows and the hotspots, the bar start the icons;
// each shows the hand.
TEST_P(TemplateBControls, TheMainViewsControlsShowTheHand) {
  toStart();
  std::vector<std::string> wired = {"back_btn", "next_inv", "prev_inv"};
  for (const char* c : row().moreWired) wired.push_back(c);
  for (int k = 1; k <= row().hotspots; ++k) wired.push_back("hit" + std::to_string(k));
  for (int n = 1; n <= row().items; ++n) wired.push_back("storagedevice.stobj" + std::to_string(n));
  for (const auto& path : wired) EXPECT_TRUE(at(path)->buttonMode) << path;
}

// Each panel opened by its item: its close shows no hand, the press leaves the panel open and
// the release closes it.
// Levels whose panels their own tests cover are left out.
using TemplateBPanels = TemplateBControls;

TEST_P(TemplateBPanels, CloseOnTheReleaseOfACloseWithoutTheHand) {
  toStart();
  for (int item : row().panelItems) give(item);
  for (std::size_t k = 0; k < scene()->tables().panels.size(); ++k) {
    const auto& panel = scene()->tables().panels[k];
    SCOPED_TRACE(panel.panel);
    ASSERT_NE(std::find(row().panelItems.begin(), row().panelItems.end(), panel.item),
              row().panelItems.end());
    select(panel.item);
    ASSERT_TRUE(scene()->panelOpen);
    wait(600);  // slid in
    plat::Clip* close = at(panel.panel + "." + panel.close);
    EXPECT_FALSE(close->buttonMode);
    plat::Point p = game::visibleArea(*close, display()).centre();
    EXPECT_TRUE(game::isWithin(rt().input().hitTest(p), close));
    rt().input().pointerDown(p);
    EXPECT_TRUE(scene()->panelOpen);
    rt().input().pointerUp(p);
    EXPECT_FALSE(scene()->panelOpen);
    wait(1100);  // slid away
  }
}

// Levels whose own tests cover where their items show are left out.
using TemplateBItemPlaces = TemplateBControls;

TEST_P(TemplateBItemPlaces, NoItemShowsBeforeItsPlaceIsOpen) {
  const std::set<int>& later = row().foundLater;
  toStart();
  for (const char* v : row().views) {
    const auto& skip = row().reachedOpenOnly;
    if (std::find_if(skip.begin(), skip.end(),
                     [v](const char* s) { return std::string(s) == v; }) != skip.end())
      continue;
    go(v);
    expectNoItemShown(scene(), v, [&later](int item) { return later.count(item) > 0; });
  }
  for (int n = 1; n <= row().items; ++n)
    EXPECT_TRUE(
        game::visibleArea(*at("storagedevice.stobj" + std::to_string(n)), display()).empty());
}

auto byLevel = [](const ::testing::TestParamInfo<ControlsRow>& info) {
  return "level" + std::to_string(info.param.level);
};
INSTANTIATE_TEST_SUITE_P(LevelsThreeToEight, TemplateBControls, ::testing::ValuesIn(kLevels),
                         byLevel);
INSTANTIATE_TEST_SUITE_P(LevelsThreeToEight, TemplateBPanels,
                         ::testing::ValuesIn(templatebtest::rowsWhere(
                             kLevels, [](const ControlsRow& r) { return !r.panelItems.empty(); })),
                         byLevel);
INSTANTIATE_TEST_SUITE_P(LevelsThreeToEight, TemplateBItemPlaces,
                         ::testing::ValuesIn(templatebtest::rowsWhere(
                             kLevels, [](const ControlsRow& r) { return !r.foundLater.empty(); })),
                         byLevel);

}  // namespace
