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
  expectReachable(at("panel1_mc"), "map closed");
  tap("panel1_mc.map1.pk");
  expectReachable(at("panel1_mc"), "map open");
  expectReachable(at("storagedevice"), "panel open");
  EXPECT_TRUE(at("panel1_mc.map1.hitstobj3")->buttonMode);
  tap("panel1_mc.close1_mc");
}

}  // namespace
}  // namespace level4test
