// Level two's counted items: the batteries (item 7) and the red balls (item 25).
#include "tests/levels/level2_game.h"

namespace level2test {
namespace {

class Level2CountedItems : public Level2Game {};

TEST_F(Level2CountedItems, BatteriesServeThePenOneAtATimeOnceBothArePicked) {
  give(5);
  ASSERT_TRUE(givePiece("cell", 1));
  select(5);
  tap("panel4_mc.top");
  select(kBatteries);
  tap("panel4_mc.top1");  // one battery picked so far
  EXPECT_FALSE(flag("ph9"));
  ASSERT_TRUE(givePiece("cell", 2));
  EXPECT_EQ(bar().slotOf(kBatteries), 2);  // the second battery takes no slot
  select(kBatteries);
  tap("panel4_mc.top1");
  EXPECT_TRUE(flag("ph9"));
  EXPECT_EQ(bar().held(kBatteries), 1);
  EXPECT_FALSE(flag("h7"));
  EXPECT_TRUE(bar().icon(kBatteries)->filters.empty());
  tap("panel4_mc.top2");  // the stack must be selected again
  EXPECT_FALSE(flag("ph10"));
  select(kBatteries);
  tap("panel4_mc.top2");
  EXPECT_TRUE(flag("ph10"));
  EXPECT_FALSE(bar().holds(kBatteries));
  EXPECT_EQ(bar().everPicked(kBatteries), 2);
}

TEST_F(Level2CountedItems, APieceShownInThePanelAndOnTheIconCountsOnce) {
  give(34);
  select(34);
  tap("panel2_mc.dustbin");
  tap("panel2_mc.ball9");
  EXPECT_EQ(bar().held(kRedBalls), 1);
  tap("panel2_mc.close2");
  // The close sends the icon to state 2, which offers its own ball 9 and item 3.
  EXPECT_EQ(bar().icon(34)->currentState(), 2);
  EXPECT_FALSE(at("inventory.obj34.ball9")->visible);
  EXPECT_FALSE(givePiece("ball", 9));  // the same ball again
  EXPECT_EQ(bar().held(kRedBalls), 1);
  EXPECT_EQ(bar().everPicked(kRedBalls), 1);
  tap("inventory.obj34.object3");  // taken on the icon; the tap then selects the icon
  EXPECT_TRUE(flag("n3"));
  EXPECT_TRUE(bar().holds(3));
  EXPECT_TRUE(at("panel2_mc")->visible);
  tap("panel2_mc.close2");
  EXPECT_FALSE(bar().holds(34));
}

}  // namespace
}  // namespace level2test
