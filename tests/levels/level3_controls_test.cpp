// Level three's controls beyond what every level's do (template_b_controls_test.cpp):
// its three item panels' controls.
#include <gtest/gtest.h>

#include "level3_game.h"

namespace level3test {
namespace {

using Level3Controls = Level3Game;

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
    // The close button, and the control of panels two and three.
    EXPECT_GE(controlsReachable(at(panel), panel), item == 1 ? 1 : 2);
    // The other items' icons.
    EXPECT_GE(controlsReachable(at("storagedevice"), panel + " open"), 2);
    tap(panel + ".close" + std::to_string(item) + "_mc");
    wait(500);
  }
}

}  // namespace
}  // namespace level3test
