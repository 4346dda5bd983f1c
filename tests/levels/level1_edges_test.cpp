// Level one's edge cases that cross the template's parts: icons wired once however often the
// main view is entered, a new scene starting from nothing, the containers' and the lamp's
// timing, a panel close that uses its item up, the level's sound button against the shell's,
// and the cross-promotion button.
#include <gtest/gtest.h>

#include "level1_game.h"

namespace level1test {
namespace {

using Level1Edges = Level1Game;

int adverts(plat::Runtime& rt) {
  return rt.ads().requests() + rt.ads().shows();
}

// Going back to the main view again and again wires no icon twice: one tap, one selection.
TEST_F(Level1Edges, ManyMainViewEntriesLeaveOneSelectionPerTap) {
  give(1);
  for (int n = 1; n <= 4; ++n) {
    open(n);
    back();
  }
  int asked = adverts(rt());
  select(1);
  EXPECT_EQ(adverts(rt()) - asked, 1);
}

TEST_F(Level1Edges, ANewSceneStartsFromNothing) {
  give(3);
  open(13);
  select(3);
  flag("ph18") = true;
  back();
  enterLevel();
  for (auto& [name, f] : scene()->flags().all()) EXPECT_FALSE(*f) << name;
  EXPECT_EQ(bar().firstEmpty(), 1);
  EXPECT_EQ(bar().scount1, 0);
  EXPECT_EQ(scene()->selection().dummyObjMc.get(), nullptr);
}

struct ContainerCase {
  int hotspot;
  int item;
  const char* control;
  const char* clip;
  const char* flag;
  const char* pickup;
  int gives;
};

// Each container keeps the back button away for exactly its 600 ms and then offers its item.
TEST_F(Level1Edges, EachContainerHidesTheWayBackForItsAnimation) {
  const ContainerCase cases[] = {
      {4, 8, "vase", "flowerPot_mc", "ph2", "object12", 12},
      {5, 12, "bag_mc", "bag2_mc", "ph3", "object13", 13},
      {6, 13, "door1", "board_mc", "ph4", "object14", 14},
  };
  for (const ContainerCase& c : cases) {
    SCOPED_TRACE(c.clip);
    enterLevel();
    give(c.item);
    open(c.hotspot);
    select(c.item);
    tap(std::string(c.clip) + "." + c.control);
    EXPECT_FALSE(bar().holds(c.item));
    for (int state : {2, 3, 4}) {
      EXPECT_EQ(at(c.clip)->currentState(), state);
      EXPECT_FALSE(scene()->backButton()->visible);
      EXPECT_FALSE(flag(c.flag));
      wait(200);
    }
    EXPECT_EQ(at(c.clip)->currentState(), 5);
    EXPECT_TRUE(flag(c.flag));
    EXPECT_TRUE(scene()->backButton()->visible);
    tap(std::string(c.clip) + "." + c.pickup);
    EXPECT_TRUE(bar().holds(c.gives));
  }
}

// The lamp's socket is live only once its button was tapped, and the back button stays.
TEST_F(Level1Edges, TheLampTakesItem5OnlyAfterItsButton) {
  give(5);
  open(8);
  EXPECT_EQ(at("lamp_mc")->child("lamp_mc1"), nullptr);
  tap("lamp_mc.lamp_btn");
  EXPECT_TRUE(flag("ph5"));
  EXPECT_EQ(at("lamp_mc")->currentState(), 3);
  tap("lamp_mc.lamp_mc1");  // item 5 not selected
  EXPECT_EQ(at("lamp_mc")->currentState(), 3);
  select(5);
  tap("lamp_mc.lamp_mc1");
  EXPECT_EQ(at("lamp_mc")->currentState(), 4);
  EXPECT_TRUE(scene()->backButton()->visible);
  EXPECT_FALSE(bar().holds(5));
  wait(199);
  EXPECT_FALSE(flag("ph6"));
  wait(1);
  EXPECT_TRUE(flag("ph6"));
  EXPECT_EQ(at("lamp_mc")->currentState(), 5);
}

// Item 10's panel used up after item 22 is taken: item 10 leaves and the bar closes up behind
// it, item 22 included.
TEST_F(Level1Edges, ClosingPanel2AfterItsPickupCompactsTheBar) {
  for (int item : {3, 10, 4}) give(item);
  select(10);
  tap("panel2_mc.object22");
  EXPECT_EQ(bar().slotOf(22), 4);
  tap("panel2_mc.close2");
  EXPECT_FALSE(bar().holds(10));
  EXPECT_EQ(bar().slotOf(3), 1);
  EXPECT_EQ(bar().slotOf(4), 2);
  EXPECT_EQ(bar().slotOf(22), 3);
  EXPECT_EQ(bar().firstEmpty(), 4);
  EXPECT_DOUBLE_EQ(at("inventory.obj22")->y, bar().ypos[3]);
}

// The level's sound button keeps its own picture: muted from the shell's panel, it still shows
// sound on, its first tap keeps the music silent, and the shell's panel then shows the same.
TEST_F(Level1Edges, TheLevelsSoundButtonAfterTheShellsMute) {
  shell().startMusic();
  shell().pauseSoundVar = true;
  shell().soundVar = true;
  shell().stopAllSound();
  tap("option_btn");
  plat::Clip* mute = at("option_mc.mute_btn");
  EXPECT_EQ(mute->currentState(), 1);
  tap("option_mc.mute_btn");
  EXPECT_EQ(mute->currentState(), 2);
  EXPECT_EQ(rt().sound().playing, 0);
  EXPECT_TRUE(shell().pauseSoundVar);
  EXPECT_TRUE(shell().soundVar);
  tap("option_mc.close_btn");
  shell().optionsFunc();
  plat::Clip* shellSound = shell().find("optionsPanel.sound");
  ASSERT_NE(shellSound, nullptr);
  EXPECT_EQ(shellSound->currentState(), 2);
}

TEST_F(Level1Edges, ThePromotionOpensOneStorePagePerClick) {
  tap("promo_mc.play_btn");
  EXPECT_EQ(rt().links().opened.size(), 1u);
  tap("promo_mc");
  EXPECT_EQ(rt().links().opened.size(), 2u);
  EXPECT_EQ(rt().links().last, rt().settings().link("moreGames1"));
  EXPECT_EQ(view(), "pg1");
}

}  // namespace
}  // namespace level1test
