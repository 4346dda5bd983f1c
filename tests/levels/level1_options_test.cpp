// The level's own options panel: its opening and closing, the sound button, the walkthrough,
// and the menu and level buttons that leave the level.
#include <gtest/gtest.h>

#include <algorithm>

#include "level1_game.h"

namespace level1test {
namespace {

using Level1Options = Level1Game;

TEST_F(Level1Options, OpensAtThePanelSpotAndCloses) {
  tap("option_btn");
  plat::Clip* panel = at("option_mc");
  EXPECT_TRUE(panel->visible);
  EXPECT_DOUBLE_EQ(panel->x, 547.6);
  EXPECT_DOUBLE_EQ(panel->y, 326.8);
  EXPECT_TRUE(scene()->selection().panel);
  EXPECT_TRUE(at("panel_mc")->visible);
  EXPECT_FALSE(shell().ophide()->visible);  // level one leaves the shell's overlay alone
  // No item panel opens meanwhile, and the level's time goes on.
  give(9);
  select(9);
  EXPECT_FALSE(at("panel1_mc")->visible);
  int before = shell().timeCount[1];
  wait(2000);
  EXPECT_EQ(shell().timeCount[1], before + 2);
  tap("option_mc.close_btn");
  EXPECT_FALSE(panel->visible);
  EXPECT_FALSE(scene()->selection().panel);
  EXPECT_FALSE(at("panel_mc")->visible);
}

// The shell's own sound button may have started the track while the level's button showed
// its muted state: unmuting from the level must not add a second copy.
TEST_F(Level1Options, TheSoundButtonNeverStartsASecondTrack) {
  tap("option_btn");
  plat::Clip* mute = at("option_mc.mute_btn");
  ASSERT_EQ(mute->currentState(), 1);
  tap("option_mc.mute_btn");
  EXPECT_EQ(mute->currentState(), 2);
  EXPECT_TRUE(shell().pauseSoundVar);
  EXPECT_TRUE(shell().soundVar);
  EXPECT_EQ(rt().sound().playing, 0);
  shell().pauseSoundVar = false;
  shell().startMusic();  // as the shell's own toggle does
  ASSERT_EQ(rt().sound().playing, 1);
  tap("option_mc.mute_btn");
  EXPECT_EQ(mute->currentState(), 1);
  EXPECT_FALSE(shell().pauseSoundVar);
  EXPECT_FALSE(shell().soundVar);
  EXPECT_EQ(rt().sound().playing, 1);
  EXPECT_EQ(rt().sound().calls.back(), "play bgSound 0 2147483647");
}

TEST_F(Level1Options, TheWalkthroughOpensLevelOnesVideo) {
  tap("option_btn");
  tap("option_mc.walk_mc");
  EXPECT_EQ(rt().links().last, rt().settings().link("walkthrough1"));
  EXPECT_EQ(rt().links().opened.size(), 1u);
}

struct LeaveCase {
  const char* button;
  const char* page;
  bool soundStops;
};

// The menu and level buttons stop the level's count before they leave, as the shell's own
// buttons do, and go to pages that exist.
TEST_F(Level1Options, MenuAndLevelButtonsStopTheCountAndLeave) {
  const LeaveCase cases[] = {{"menu_btn", "playPage", true}, {"level_btn", "levelpage", false}};
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.button);
    enterLevel();
    int interval = shell().tId(1);
    shell().startMusic();
    tap("option_btn");
    std::size_t calls = rt().sound().calls.size();
    tap(std::string("option_mc.") + c.button);
    EXPECT_EQ(shell().currentLabel(), c.page);
    EXPECT_EQ(shell().tId(1), 0);
    EXPECT_FALSE(rt().clock().active(interval));
    const auto& made = rt().sound().calls;
    bool stopped =
        std::find(made.begin() + static_cast<long>(calls), made.end(), "stopAll") != made.end();
    EXPECT_EQ(stopped, c.soundStops);
    int count = shell().timeCount[1];
    wait(3000);
    EXPECT_EQ(shell().timeCount[1], count);
    // The next play counts once a second again, from where it stood.
    enterLevel();
    wait(3000);
    EXPECT_EQ(shell().timeCount[1], count + 3);
  }
  EXPECT_TRUE(rt().errors().empty()) << rt().errors().front();
}

}  // namespace
}  // namespace level1test
