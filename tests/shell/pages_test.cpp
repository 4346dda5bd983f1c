#include <gtest/gtest.h>

#include "platform/check_box.h"
#include "shell_game.h"

namespace shelltest {
namespace {

using ShellPages = ShellGame;

// Only 7 and 8 are ever stored; the other counts show the rule the level select keeps.
TEST_F(ShellPages, LevelSelectPlacesTheStripByTheUnlockedCount) {
  struct Case {
    int count;
    double stripX;
    bool next, prev;
  };
  const Case cases[] = {{1, 60, false, true},   {2, 60, false, true},   {3, -1000, true, true},
                        {4, -1000, true, true}, {5, -2000, true, true}, {6, -2000, true, true},
                        {7, -3000, true, true}, {8, -3000, true, true}};
  start();
  ASSERT_NO_FATAL_FAILURE(toTitlePage());
  for (const Case& c : cases) {
    SCOPED_TRACE("selectCnt " + std::to_string(c.count));
    shell().selectCnt = c.count;
    shell().gotoPage("levelpage");
    EXPECT_EQ(at("coml.comlevel")->x, c.stripX);
    EXPECT_EQ(at("nextlevel")->visible, c.next);
    EXPECT_EQ(at("prevlevel")->visible, c.prev);
    for (int n = 1; n <= 8; ++n) {
      plat::Clip* button = at("coml.comlevel.levl" + std::to_string(n));
      EXPECT_EQ(button->currentState(), n <= c.count ? 2 : 1) << "levl" << n;
      EXPECT_EQ(button->hasHandler(plat::EventType::TapDown, "levelSelected"), n <= c.count);
    }
    shell().gotoPage("playPage");
  }
}

// A label clip fetches when it is shown; a later language change reaches it at its next
// showing, while the quit dialog follows at once on any page.
TEST_F(ShellPages, LabelsFetchWhenShown) {
  start();
  ASSERT_NO_FATAL_FAILURE(toTitlePage());
  shell().gotoPage("levelpage");
  EXPECT_EQ(at("NCXH_2505.txt")->text(), "level select");
  rt().advanceBy(0);
  shell().strloc = 12;
  shell().getLanguage();
  EXPECT_EQ(at("gamesClose_mc.aru.txt")->text(), "¿estás seguro?");
  EXPECT_EQ(at("NCXH_2505.txt")->text(), "level select");
  // The title keys are unset away from the title page.
  EXPECT_FALSE(shell().getstring[1].has_value());
  shell().gotoPage("compage");
  shell().gotoPage("levelpage");
  rt().advanceBy(0);
  EXPECT_EQ(at("NCXH_2505.txt")->text(), "elegir nivel");
  // The level-complete caption reads the level last chosen when it fetches.
  shell().lev = 5;
  shell().gotoPage("escapepage");
  rt().advanceBy(0);
  EXPECT_EQ(at("rtretertcopy_2567.txt")->text(), "nivel 5 completado");
}

TEST_F(ShellPages, EndPageCheckBoxesTakeTheirStyleAndChangeNothing) {
  start();
  ASSERT_NO_FATAL_FAILURE(toTitlePage());
  shell().gotoPage("compage");
  for (const char* name : {"box1", "box2", "box3"}) {
    auto* box = dynamic_cast<plat::CheckBox*>(at(name));
    ASSERT_NE(box, nullptr) << name;
    EXPECT_EQ(box->textField->style.size, 35);
    EXPECT_EQ(box->textField->style.colour, 0xFFFFFFu);
    EXPECT_FALSE(box->text().empty());
  }
  const std::string url = rt().links().last;
  tap("box2");
  EXPECT_TRUE(dynamic_cast<plat::CheckBox*>(at("box2"))->selected);
  EXPECT_EQ(shell().currentLabel(), "compage");
  EXPECT_EQ(rt().links().last, url);
}

TEST_F(ShellPages, StartUpSetsUpTheDeviceAndTheBanner) {
  start();
  auto& life = rt().lifecycle();
  EXPECT_TRUE(life.keepAwake);
  EXPECT_TRUE(life.exactFit);
  EXPECT_TRUE(life.fullScreen);
  EXPECT_TRUE(rt().ads().bannerShown());
  EXPECT_EQ(rt().ads().bannerWidth(), 320);
  EXPECT_EQ(rt().ads().bannerHeight(), 50);
  ASSERT_FALSE(rt().ads().calls.empty());
  EXPECT_EQ(rt().ads().calls.front(), "banner placeholder-banner-unit 320x50 bottom-center");
  EXPECT_FALSE(at("stopPanel")->visible);
  for (int n = 1; n <= 33; ++n) EXPECT_FALSE(shell().byteAarray[n].empty()) << "table " << n;
}

// Music: the title page starts it unless muted; menu and the quit dialog's yes stop it all.
TEST_F(ShellPages, MusicFollowsThePlayersChoice) {
  start();
  ASSERT_NO_FATAL_FAILURE(toTitlePage());
  auto& calls = rt().sound().calls;
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2], "stopAll");
  EXPECT_EQ(calls.back(), "play bgSound 0 2147483647");
  shell().pauseSoundVar = true;
  calls.clear();
  shell().gotoPage("playPage");
  EXPECT_EQ(calls, std::vector<std::string>{"stopAll"});
  rt().lifecycle().deactivate();
  rt().lifecycle().activate();
  EXPECT_EQ(calls, (std::vector<std::string>{"stopAll", "stopAll"}));
  shell().confirmQuit();
  EXPECT_EQ(calls.back(), "stopAll");
  EXPECT_TRUE(rt().lifecycle().exitRequested);
}

}  // namespace
}  // namespace shelltest
