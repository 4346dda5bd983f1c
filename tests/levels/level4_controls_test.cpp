// Level four's manifest against its controls: in every view, closed and opened, every wired
// control takes a tap at its centre, and no item that is not yet picked can be seen.
#include <gtest/gtest.h>

#include <set>

#include "level4_game.h"

namespace level4test {
namespace {

const char* const kViews[] = {"bg1",    "zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom5",  "zoom6",
                              "zoom8",  "zoom10", "zoom11", "zoom13", "zoom15", "zoom16", "zoom17",
                              "zoom19", "zoom20", "zoom21", "zoom22", "zoom23", "zoom27", "zoom28"};

// The items that lie behind a lock, a switch or a step; every other item is free to take from
// the start and shows where it lies.
const std::set<int> kFoundLater = {1, 2, 3, 4, 9, 10, 13};

class Level4Controls : public Level4Game {
 public:
  void expectNoItemShown(plat::Clip* c, const std::string& where) {
    TemplateBGame::expectNoItemShown(c, where,
                                     [](int item) { return kFoundLater.count(item) > 0; });
  }
};

TEST_F(Level4Controls, EveryControlOfEveryViewTakesItsTap) {
  const std::initializer_list<const char*> opened = {"open1", "open2", "open3", "open4",
                                                     "open7", "use1",  "use2",  "use24"};
  sweepViews({std::begin(kViews), std::end(kViews)}, opened);
  // The sweep met the hotspots, shortcuts, targets, pickups, dials and arrows.
  EXPECT_GT(checked, 100);
}

// The main view wires the back button, the arrows and the hotspots, the bar start the icons;
// each shows the hand.
TEST_F(Level4Controls, TheMainViewsControlsShowTheHand) {
  wait(100);
  std::vector<std::string> wired = {"back_btn", "next_inv", "prev_inv"};
  for (int k = 1; k <= 16; ++k) wired.push_back("hit" + std::to_string(k));
  for (int n = 1; n <= 23; ++n) wired.push_back("storagedevice.stobj" + std::to_string(n));
  for (const auto& path : wired) EXPECT_TRUE(at(path)->buttonMode) << path;
}

TEST_F(Level4Controls, NoItemShowsBeforeItsPlaceIsOpen) {
  wait(100);
  for (const char* v : kViews) {
    go(v);
    expectNoItemShown(scene(), v);
  }
  for (int n = 1; n <= 23; ++n)
    EXPECT_TRUE(
        game::visibleArea(*at("storagedevice.stobj" + std::to_string(n)), display()).empty());
}

TEST_F(Level4Controls, TheMapsControlsAndTheBarTakeTheirTapsWhileItsPanelIsOpen) {
  wait(100);
  give(9);
  give(11);
  select(9);
  wait(500);
  expectReachable(at("panel1_mc"), "map closed");
  tap("panel1_mc.map1.pk");
  expectReachable(at("panel1_mc"), "map open");
  expectReachable(at("storagedevice"), "panel open");
  EXPECT_TRUE(at("panel1_mc.map1.hitstobj3")->buttonMode);
  tap("panel1_mc.close1_mc");
}

}  // namespace
}  // namespace level4test
