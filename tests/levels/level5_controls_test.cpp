// Level five's controls beyond what every level's do (template_b_controls_test.cpp):
// its four item panels' controls.
#include <gtest/gtest.h>

#include "level5_game.h"

namespace level5test {
namespace {

using Level5Controls = Level5Game;

TEST_F(Level5Controls, ThePanelsControlsTakeTheirTaps) {
  // Each panel on a level of its own: a panel's pickup uses up the item of another panel.
  for (int item = 1; item <= 4; ++item) {
    SCOPED_TRACE("panel " + std::to_string(item));
    enterLevel();
    wait(100);
    give(item);
    give(10);  // an item of no panel, so that the bar holds an icon to tap beside the panel's
    std::string panel = "panel" + std::to_string(item) + "_mc";
    select(item);
    wait(500);
    EXPECT_GE(controlsReachable(at(panel), panel), 2);  // the close button and the panel's own
    if (item == 4) {
      tap("panel4_mc.dsscopy_441.pk3");
      EXPECT_GE(controlsReachable(at(panel), panel + " open"), 3);  // and the item it showed
      EXPECT_TRUE(at("panel4_mc.dsscopy_441.thing2")->buttonMode);
    }
    EXPECT_GE(controlsReachable(at("storagedevice"), panel + " open"), 1);  // item 10's icon
    tap(panel + ".close" + std::to_string(item) + "_mc");
    wait(500);
  }
}

}  // namespace
}  // namespace level5test
