// Level six's dials beyond what every dial does (template_b_dials_test.cpp): the opened locks
// on later entries.
#include <gtest/gtest.h>

#include "level6_game.h"

namespace level6test {
namespace {

using Level6Dials = Level6Game;

// A clue item already spent is not spent twice, and the lock's view shows it open on every
// later entry.
TEST_F(Level6Dials, TheOpenedLocksStayOpenOnLaterEntries) {
  wait(100);
  set({"open1", "open3", "open4", "open5", "open6", "open2"});
  go("zoom1");
  EXPECT_EQ(at("cub.cu1")->currentState(), 2);
  EXPECT_FALSE(at("zss2")->visible);
  go("zoom11");
  EXPECT_EQ(at("cub1.cu1")->currentState(), 2);
  EXPECT_FALSE(at("zss4")->visible);
  go("zoom13");
  EXPECT_EQ(at("cub2.c1")->currentState(), 2);
  EXPECT_EQ(at("cub2.c2")->currentState(), 2);
  EXPECT_FALSE(at("zss5")->visible);
  EXPECT_FALSE(at("zss6")->visible);
  go("zoom18");
  EXPECT_EQ(at("woodbox")->currentState(), 2);
  go("zoom6");
  EXPECT_EQ(at("elec")->currentState(), 2);
  go("bg1");
  for (const char* c : {"cub.cu1", "cub1.cu1", "cub2.c1", "cub2.c2", "woodbox", "elec"})
    EXPECT_EQ(at(c)->currentState(), 2) << c;
}

}  // namespace
}  // namespace level6test
