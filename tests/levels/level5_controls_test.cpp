// Level five's manifest against its controls: in every view, closed and opened, every wired
// control takes a tap at its centre, and no item that is not yet picked can be seen.
#include <gtest/gtest.h>

#include <set>

#include "level5_game.h"

namespace level5test {
namespace {

const char* const kViews[] = {"bg1",    "zoom1",  "zoom3",  "zoom4",  "zoom5",  "zoom9",  "zoom10",
                              "zoom11", "zoom12", "zoom14", "zoom16", "zoom19", "zoom20", "zoom21"};

// Items 1 and 8 lie free from the start; every other one is behind a step, a lock or a panel.
const std::set<int> kFoundLater = {2, 3, 4, 5, 6, 7, 9, 10};

class Level5Controls : public Level5Game {
 public:
  void expectNoItemShown(plat::Clip* c, const std::string& where) {
    TemplateBGame::expectNoItemShown(c, where,
                                     [](int item) { return kFoundLater.count(item) > 0; });
  }
};

TEST_F(Level5Controls, EveryControlOfEveryViewTakesItsTap) {
  const std::initializer_list<const char*> opened = {"open4", "open5", "open6", "use1",
                                                     "use2",  "use3",  "use4",  "use5"};
  sweepViews({std::begin(kViews), std::end(kViews)}, opened);
  // The sweep met the hotspots, shortcuts, targets, pickups, dials and arrows.
  EXPECT_GT(checked, 80);
}

// The main view wires the back button, the arrows and the hotspots, the bar start the icons;
// each shows the hand.
TEST_F(Level5Controls, TheMainViewsControlsShowTheHand) {
  wait(100);
  std::vector<std::string> wired = {"back_btn", "next_inv", "prev_inv"};
  for (int k = 1; k <= 9; ++k) wired.push_back("hit" + std::to_string(k));
  for (int n = 1; n <= 10; ++n) wired.push_back("storagedevice.stobj" + std::to_string(n));
  for (const auto& path : wired) EXPECT_TRUE(at(path)->buttonMode) << path;
}

TEST_F(Level5Controls, NoItemShowsBeforeItsPlaceIsOpen) {
  wait(100);
  for (const char* v : kViews) {
    // Reached only through the open sofa and the open cupboard door.
    if (std::string(v) == "zoom10" || std::string(v) == "zoom14") continue;
    go(v);
    expectNoItemShown(scene(), v);
  }
  for (int n = 1; n <= 10; ++n)
    EXPECT_TRUE(
        game::visibleArea(*at("storagedevice.stobj" + std::to_string(n)), display()).empty());
}

TEST_F(Level5Controls, ThePanelsControlsTakeTheirTaps) {
  // Each panel on a level of its own: a panel's pickup uses up the item of another panel.
  for (int item = 1; item <= 4; ++item) {
    SCOPED_TRACE("panel " + std::to_string(item));
    enterLevel();
    wait(100);
    give(item);
    std::string panel = "panel" + std::to_string(item) + "_mc";
    select(item);
    wait(500);
    expectReachable(at(panel), panel);
    if (item == 4) {
      tap("panel4_mc.dsscopy_441.pk3");
      expectReachable(at(panel), panel + " open");
      EXPECT_TRUE(at("panel4_mc.dsscopy_441.thing2")->buttonMode);
    }
    expectReachable(at("storagedevice"), panel + " open");
    tap(panel + ".close" + std::to_string(item) + "_mc");
    wait(500);
  }
}

}  // namespace
}  // namespace level5test
