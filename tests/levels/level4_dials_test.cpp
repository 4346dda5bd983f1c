// Level four's dials beyond what every dial does (template_b_dials_test.cpp): the digits the
// open box shows.
#include <gtest/gtest.h>

#include "level4_game.h"

namespace level4test {
namespace {

using Level4Dials = Level4Game;

// The digits beside the box show 1, 4, 1, 5 once the box is open, in the room as up close.
TEST_F(Level4Dials, TheOpenBoxShowsItsDigits) {
  wait(100);
  go("zoom22");
  EXPECT_EQ(at("num1")->currentState(), 1);
  flag("open1") = true;
  for (const char* v : {"zoom22", "bg1"}) {
    go(v);
    EXPECT_EQ(at("num1")->currentState(), 2);
    const int shown[] = {1, 4, 1, 5};
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(at("num1.g" + std::to_string(k))->currentState(), shown[k - 1]) << v;
  }
}

}  // namespace
}  // namespace level4test
