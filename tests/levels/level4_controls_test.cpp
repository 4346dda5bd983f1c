// Level four's controls beyond what every level's do (template_b_controls_test.cpp):
// the map's controls while its panel is open.
#include <gtest/gtest.h>

#include "level4_game.h"

namespace level4test {
namespace {

using Level4Controls = Level4Game;

TEST_F(Level4Controls, TheMapsControlsAndTheBarTakeTheirTapsWhileItsPanelIsOpen) {
  wait(100);
  give(9);
  give(11);
  select(9);
  wait(500);
  // The close button and the map's latch, then the close button and the map's place.
  EXPECT_GE(controlsReachable(at("panel1_mc"), "map closed"), 2);
  tap("panel1_mc.map1.pk");
  EXPECT_GE(controlsReachable(at("panel1_mc"), "map open"), 2);
  EXPECT_GE(controlsReachable(at("storagedevice"), "panel open"), 1);  // item 11's icon
  EXPECT_TRUE(at("panel1_mc.map1.hitstobj3")->buttonMode);
  tap("panel1_mc.close1_mc");
}

}  // namespace
}  // namespace level4test
