// Level four's board and lock panel: the order they take their items in, the delays of their
// openings, and those delays acting on whatever view is shown when they end.
#include <gtest/gtest.h>

#include "level4_game.h"

namespace level4test {
namespace {

class Level4Chain : public Level4Game {
 public:
  void place(int item) {
    select(item);
    tap("puz.hitstobj" + std::to_string(item - 9));
  }
  void boardUpToLast(int last) {
    for (int item = 14; item <= 22; ++item) give(item);
    go("zoom8");
    for (int item = 14; item <= 22; ++item)
      if (item != last) place(item);
    EXPECT_FALSE(flag("open7"));
  }
};

TEST_F(Level4Chain, TheLockPanelTakesItemsOneToEightInOrderOnly) {
  wait(100);
  giveUpTo(8);
  go("zoom19");
  // Item 2 before item 1 is released and stays.
  select(2);
  tap("hitstobj14");
  EXPECT_TRUE(bar().holds(2));
  EXPECT_DOUBLE_EQ(at("storagedevice.stobj2")->alpha, 1);
  EXPECT_FALSE(flag("use15"));
  for (int j = 1; j <= 8; ++j) {
    SCOPED_TRACE("item " + std::to_string(j));
    select(j);
    tap("hitstobj14");
    EXPECT_FALSE(bar().holds(j));
    EXPECT_TRUE(flag("use" + std::to_string(13 + j)));
    EXPECT_DOUBLE_EQ(at("fn.b" + std::to_string(j))->alpha, 1);
  }
  // The target goes at once, the lock opens 500 ms later.
  EXPECT_FALSE(at("hitstobj14")->visible);
  wait(499);
  EXPECT_EQ(at("fn.lock1")->currentState(), 1);
  wait(1);
  EXPECT_EQ(at("fn.lock1")->currentState(), 2);
  tap("fn.lock1.thing13");
  EXPECT_TRUE(bar().holds(13));
  back();
  tap("hit13");
  for (int j = 1; j <= 8; ++j) EXPECT_DOUBLE_EQ(at("fn.b" + std::to_string(j))->alpha, 1);
  EXPECT_FALSE(at("hitstobj14")->visible);
  EXPECT_EQ(at("fn.lock1")->currentState(), 2);
  EXPECT_FALSE(at("fn.lock1.thing13")->visible);
}

// The advert of the open board comes with the ninth piece, except for items 14 and 15, whose
// advert waits for the board to open.
TEST_F(Level4Chain, TheBoardOpensWithTheNinthPieceInAnyOrder) {
  struct Case {
    int last;
    int adsAtOnce;
  };
  for (const Case c : {Case{14, 0}, Case{15, 0}, Case{16, 1}, Case{22, 1}}) {
    SCOPED_TRACE("ninth piece: item " + std::to_string(c.last));
    enterLevel();
    wait(100);
    boardUpToLast(c.last);
    int before = ads();
    place(c.last);
    EXPECT_TRUE(flag("open7"));
    EXPECT_EQ(ads() - before, c.adsAtOnce);
    EXPECT_EQ(at("puz")->currentState(), 1);
    wait(300);
    EXPECT_EQ(at("puz")->currentState(), 3);
    EXPECT_EQ(ads() - before, 1);
    tap("puz.thing9");
    EXPECT_TRUE(bar().holds(9));
  }
}

// The scene's delays look for their clip in the view shown when they end: a view without it
// is left alone, and the flags show the outcome on the next entry.
TEST_F(Level4Chain, TheOpeningsActOnTheViewShownWhenTheyEnd) {
  wait(100);
  boardUpToLast(22);
  place(22);
  go("zoom1");
  wait(300);
  EXPECT_EQ(view(), "zoom1");
  go("bg1");
  EXPECT_EQ(at("puz")->currentState(), 3);
  // The room's copy of the board offers item 9 as well.
  tap("puz.thing9");
  EXPECT_TRUE(bar().holds(9));
  go("zoom8");
  EXPECT_EQ(at("puz")->currentState(), 3);
  EXPECT_FALSE(at("puz.thing9")->visible);

  giveUpTo(8);
  set({"use14", "use15", "use16", "use17", "use18", "use19", "use20"});
  go("zoom19");
  select(8);
  tap("hitstobj14");
  back();
  ASSERT_EQ(view(), "bg1");
  EXPECT_EQ(at("fn.lock1")->currentState(), 2);
  wait(500);
  EXPECT_EQ(at("fn.lock1")->currentState(), 2);
}

// The map keeps its steps while its panel is closed; its icon shows how far it has got.
TEST_F(Level4Chain, TheMapStepsOnWhileItsPanelIsClosed) {
  wait(100);
  give(9);
  give(11);
  select(9);
  wait(500);
  tap("panel1_mc.close1_mc");
  EXPECT_EQ(at("storagedevice.stobj9.obj9")->currentState(), 1);
  select(9);
  tap("panel1_mc.map1.pk");
  select(11);
  tap("panel1_mc.map1.hitstobj3");
  EXPECT_TRUE(flag("use3"));
  wait(200);
  tap("panel1_mc.close1_mc");
  EXPECT_EQ(at("storagedevice.stobj9.obj9")->currentState(), 10);
  EXPECT_TRUE(at("storagedevice.stobj9")->visible);
  go("zoom5");
  wait(1200);
  EXPECT_EQ(at("panel1_mc.map1")->currentState(), 10);
}

// Back during the door's steps: "zoom27" ends the level on its entry, and the door's own step
// to it, bound to the door that has gone, never comes: the exit runs once.
TEST_F(Level4Chain, BackDuringTheDoorsStepsEndsTheLevelOnce) {
  wait(100);
  give(13);
  tap("hit16");
  tap("zss7");
  ASSERT_EQ(view(), "zoom28");
  select(13);
  tap("hitstobj4");
  EXPECT_TRUE(flag("use4"));
  wait(300);
  back();
  EXPECT_EQ(view(), "zoom27");
  EXPECT_EQ(at("fdoor")->currentState(), 4);
  EXPECT_FALSE(at("storagedevice")->visible);
  int seconds = shell().timeCount[4];
  wait(500);
  EXPECT_EQ(shell().currentLabel(), "escapepage");
  EXPECT_EQ(shell().timeCount[4], seconds);
  wait(1000);
  EXPECT_EQ(shell().currentLabel(), "escapepage");
}

// A scene's delay dies with the scene: the board of a left level never opens.
TEST_F(Level4Chain, ALeftLevelsOpeningNeverComes) {
  wait(100);
  boardUpToLast(14);
  place(14);
  plat::ClipPtr left = shell().bgClip.get()->shared_from_this();
  enterLevel();
  wait(300);
  plat::Clip* board = left->find("puz");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->currentState(), 1);
  EXPECT_EQ(ads(), 0);
  EXPECT_FALSE(flag("open7"));
}

}  // namespace
}  // namespace level4test
