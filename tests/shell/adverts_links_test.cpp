#include <gtest/gtest.h>

#include "shell/games_panel.h"
#include "shell_game.h"

namespace shelltest {
namespace {

using ShellAdvertsAndLinks = ShellGame;

TEST_F(ShellAdvertsAndLinks, FullScreenAdvertShowsWhenReadyElseIsAskedFor) {
  start();
  auto& ads = rt().ads();
  shell().interAdFun();
  EXPECT_EQ(ads.requests(), 1);
  EXPECT_EQ(ads.shows(), 0);
  shell().interAdFun();  // still loading: asked for again
  EXPECT_EQ(ads.requests(), 2);
  ads.makeReady();
  shell().interAdFun();
  EXPECT_EQ(ads.shows(), 1);
  EXPECT_TRUE(ads.interstitialShowing());
  EXPECT_EQ(ads.calls.back(), "show");
  EXPECT_EQ(ads.calls[1], "cache placeholder-interstitial-unit");
}

TEST_F(ShellAdvertsAndLinks, WalkthroughOpensTheLevelBeingPlayed) {
  start();
  ASSERT_NO_FATAL_FAILURE(toTitlePage());
  for (int level = 1; level <= 8; ++level) {
    ASSERT_NO_FATAL_FAILURE(playLevel(level));
    tap("options");
    rt().advanceBy(500);
    std::size_t before = rt().links().opened.size();
    tap("optionsPanel.walk_mc");
    EXPECT_EQ(rt().links().opened.size(), before + 1);
    EXPECT_EQ(rt().links().last,
              "https://example.invalid/placeholder/walkthrough-level" + std::to_string(level));
    tap("optionsPanel.levelSelectBtn");
    EXPECT_EQ(shell().currentLabel(), "levelpage");
  }
}

// Where the list stands when an arrow is tapped decides the move and the arrows: up moves
// while above -1000 and hides itself below -900; down moves while below 1030 and hides itself
// above 1000. Each case starts on a fresh panel, where down_mc is hidden.
TEST_F(ShellAdvertsAndLinks, MoreGamesArrowsKeepTheirUnevenLimits) {
  struct Case {
    bool up;
    double y, movedTo;
    bool upShown, downShown;
  };
  const Case cases[] = {
      {true, 1030, 868, true, true},    {true, -899, -1061, true, true},
      {true, -914, -1076, false, true}, {true, -1000, -1000, false, true},
      {false, 868, 1030, true, false},  {false, 1001, 1163, true, false},
      {false, 1030, 1030, true, false}, {false, -1076, -914, true, false},
  };
  start();
  ASSERT_NO_FATAL_FAILURE(toTitlePage());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.up ? "up" : "down") + " at " + std::to_string(c.y));
    shell().gotoPage("playPage");
    shell().gotoPage("compage");
    auto* panel = dynamic_cast<shell::GamesPanel*>(shell().gamesPanel_mc());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(rt().tweens().tweening(panel->child("up_mc"), plat::Prop::ScaleX));
    panel->child("clip_mc")->y = c.y;
    c.up ? panel->upFun() : panel->downFun();
    rt().advanceBy(500);
    EXPECT_EQ(panel->child("clip_mc")->y, c.movedTo);
    EXPECT_EQ(panel->child("up_mc")->visible, c.upShown);
    EXPECT_EQ(panel->child("down_mc")->visible, c.downShown);
    EXPECT_FALSE(panel->movePanVar);
  }
}

}  // namespace
}  // namespace shelltest
