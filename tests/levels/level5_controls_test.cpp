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
