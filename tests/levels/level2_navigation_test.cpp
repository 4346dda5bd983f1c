// Level two's ways between views: the chain through "s50", the arrows, and hotspot 7 of
// "pg1" before and after the keyboard.
#include "tests/levels/level2_game.h"

namespace level2test {
namespace {

class Level2Navigation : public Level2Game {};

TEST_F(Level2Navigation, CloseUpsOpenedFromS50LeadBackToIt) {
  give(1);
  select(1);
  open(4);
  tap("hit1s50");
  EXPECT_EQ(view(), "s30");
  back();
  EXPECT_EQ(view(), "s50");
  EXPECT_TRUE(flag("h1"));  // the chain keeps the selection
  tap("hit2s50");
  EXPECT_EQ(view(), "s38");
  back();
  EXPECT_EQ(view(), "s50");
  back();
  EXPECT_EQ(view(), "pg1");
  EXPECT_FALSE(flag("h1"));
  open(5);  // "s38" straight from the main view
  back();
  EXPECT_EQ(view(), "pg1");
  open(4);
  tap("hit1s50");
  tap("hits30");
  EXPECT_EQ(view(), "s31");
  back();
  EXPECT_EQ(view(), "pg1");
}

TEST_F(Level2Navigation, ArrowsReleaseTheSelectionAndCloseUpsKeepIt) {
  give(13);
  select(13);
  tap("backbutton");
  EXPECT_EQ(view(), "pg2");
  EXPECT_FALSE(flag("h13"));
  EXPECT_DOUBLE_EQ(bar().icon(13)->alpha, 1);
  select(13);
  tap("pre_btn1");
  EXPECT_EQ(view(), "pg3");
  EXPECT_FALSE(flag("h13"));
  select(13);
  open(8);
  tap("hit3s17");
  EXPECT_EQ(view(), "s46");
  EXPECT_TRUE(flag("h13"));  // a step into a close-up keeps it
  back();
  EXPECT_EQ(view(), "pg3");
  EXPECT_FALSE(flag("h13"));
}

TEST_F(Level2Navigation, HotspotSevenLeadsToTheKeyboardUntilItIsSolved) {
  open(7);
  EXPECT_EQ(view(), "s4");
  back();
  flag("ph12") = true;
  open(7);
  EXPECT_EQ(view(), "s5");
  back();
  EXPECT_EQ(view(), "pg1");
}

}  // namespace
}  // namespace level2test
