// Level three's manifest against its controls: in every view, closed and opened, every wired
// control takes a tap at its centre, and no item that is not yet picked can be seen.
#include <gtest/gtest.h>

#include "level3_game.h"

namespace level3test {
namespace {

const char* const kViews[] = {"bg1",    "zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom5",
                              "zoom6",  "zoom7",  "zoom8",  "zoom9",  "zoom10", "zoom12",
                              "zoom13", "zoom15", "zoom16", "zoom18", "zoom19", "zoom20"};

class Level3Controls : public Level3Game {
 public:
  void expectNoItemShown(plat::Clip* c, const std::string& where) {
    TemplateBGame::expectNoItemShown(c, where, [](int item) { return item >= 0; });
  }
};

TEST_F(Level3Controls, EveryControlOfEveryViewTakesItsTap) {
  const std::initializer_list<const char*> opened = {"open1", "open2", "open3", "open4", "open5",
                                                     "use1",  "use2",  "use3",  "use4",  "use5"};
  sweepViews({std::begin(kViews), std::end(kViews)}, opened);
  // The sweep met the hotspots, shortcuts, targets, pickups, dials and arrows.
  EXPECT_GT(checked, 80);
}

// The main view wires the back button, the arrows and the hotspots, the bar start the icons;
// each shows the hand.
TEST_F(Level3Controls, TheMainViewsControlsShowTheHand) {
  wait(100);
  std::vector<std::string> wired = {"back_btn", "next_inv", "prev_inv"};
  for (int k = 1; k <= 10; ++k) wired.push_back("hit" + std::to_string(k));
  for (int n = 1; n <= 10; ++n) wired.push_back("storagedevice.stobj" + std::to_string(n));
  for (const auto& path : wired) EXPECT_TRUE(at(path)->buttonMode) << path;
}

TEST_F(Level3Controls, NoItemShowsBeforeItsPlaceIsOpen) {
  wait(100);
  for (const char* v : kViews) {
    if (std::string(v) == "zoom12") continue;  // reached only through the open doll house
    go(v);
    expectNoItemShown(scene(), v);
  }
  for (int n = 1; n <= 10; ++n)
    EXPECT_TRUE(
        game::visibleArea(*at("storagedevice.stobj" + std::to_string(n)), display()).empty());
}

TEST_F(Level3Controls, ThePanelsControlsTakeTheirTaps) {
  wait(100);
  give(1);
  give(2);
  give(3);
  for (int item = 1; item <= 3; ++item) {
    std::string panel = "panel" + std::to_string(item) + "_mc";
    select(item);
    wait(500);
    if (item == 3) tap("panel3_mc.oh");
    expectReachable(at(panel), panel);
    expectReachable(at("storagedevice"), panel + " open");
    tap(panel + ".close" + std::to_string(item) + "_mc");
    wait(500);
  }
}

}  // namespace
}  // namespace level3test
