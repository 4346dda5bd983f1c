// The dial of "s46" stands under the board's lid until item 13 opens the board: before that a
// tap where the dial lies does not reach it; after, the dial turns.
#include "app/game/screen_area.h"
#include "tests/levels/level2_game.h"

namespace level2test {
namespace {

class Level2Board : public Level2Game {};

TEST_F(Level2Board, TheDialOfS46IsOutOfReachUntilItem13OpensTheBoard) {
  scene()->gotoAndStop("s46");
  wait(350);  // past the dial's arming
  plat::Clip* dial = at("puzzle9.s1");
  ASSERT_NE(dial, nullptr);
  const plat::Point middle = game::visibleArea(*dial, display()).centre();
  EXPECT_FALSE(game::isWithin(rt().input().hitTest(middle), dial));
  rt().input().pointerDown(middle);
  rt().input().pointerUp(middle);
  EXPECT_EQ(dial->currentState(), 1);

  give(13);
  select(13);
  tap("hit46");
  ASSERT_TRUE(flag("ph54"));
  EXPECT_EQ(at("board")->currentState(), 2);
  tap("puzzle9.s1");
  EXPECT_EQ(dial->currentState(), 2);
}

}  // namespace
}  // namespace level2test
