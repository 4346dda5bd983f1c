#include <gtest/gtest.h>

#include "app/game/game_setup.h"
#include "shell_game.h"
#include "tests/shell/stand_in_level.h"

namespace shelltest {
namespace {

using ShellLevelHosting = ShellGame;

TEST_F(ShellLevelHosting, SceneIsMadeAfterThePageEntryByItsClassName) {
  start();
  ASSERT_NO_FATAL_FAILURE(toTitlePage());
  for (int level = 1; level <= 8; ++level) {
    shell().lev = level;
    shell().gotoPage("addlevel");
    // The page's own objects come first; the scene follows 0 ms later.
    EXPECT_EQ(at("cont_mc")->children().size(), 0u);
    rt().advanceBy(0);
    plat::Clip* scene = shell().bgClip.get();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->className(), "level" + std::to_string(level));
    EXPECT_EQ(scene->parent(), at("cont_mc"));
    EXPECT_NE(shell().tId(level), 0);
    shell().gotoPage("levelpage");
    // Gone with the page's container.
    EXPECT_EQ(shell().bgClip.get(), nullptr);
  }
  EXPECT_TRUE(rt().errors().empty());
}

// A level scene's late page change counts only while it is still the scene on the game page.
TEST_F(ShellLevelHosting, DiscardedSceneCannotChangeThePage) {
  start();
  ASSERT_NO_FATAL_FAILURE(toTitlePage());
  ASSERT_NO_FATAL_FAILURE(playLevel(3));
  plat::ClipPtr first = shell().bgClip.get()->shared_from_this();
  auto* stand = dynamic_cast<shelltest::PlaceholderLevel*>(first.get());
  ASSERT_NE(stand, nullptr);

  // Its end is under way (500 ms to the page change) when the player leaves the page.
  stand->finish();
  shell().gotoPage("playPage");
  rt().advanceBy(600);
  EXPECT_EQ(shell().currentLabel(), "playPage");

  // Kept alive elsewhere, it asks while a newer scene is hosted.
  ASSERT_NO_FATAL_FAILURE(playLevel(4));
  shell().pageFromLevel(first.get(), "escapepage");
  EXPECT_EQ(shell().currentLabel(), "addlevel");
  // The hosted scene may.
  shell().pageFromLevel(shell().bgClip.get(), "escapepage");
  EXPECT_EQ(shell().currentLabel(), "escapepage");
}

TEST_F(ShellLevelHosting, CompletionClosesAnOpenOptionsPanel) {
  start();
  ASSERT_NO_FATAL_FAILURE(toTitlePage());
  ASSERT_NO_FATAL_FAILURE(playLevel(8));
  tap("options");
  ASSERT_TRUE(shell().optionsVar);
  ASSERT_TRUE(at("stopPanel")->visible);
  dynamic_cast<shelltest::PlaceholderLevel*>(shell().bgClip.get())->finish();
  EXPECT_FALSE(shell().optionsVar);
  EXPECT_FALSE(at("stopPanel")->visible);
  rt().advanceBy(500);
  EXPECT_EQ(shell().currentLabel(), "scorepage");
  EXPECT_FALSE(at("stopPanel")->visible);
  EXPECT_EQ(shell().tId(8), 0);
}

class RealLevel : public plat::Clip {};

TEST_F(ShellLevelHosting, LevelRegisteredLaterReplacesTheStandIn) {
  prepare();
  rt().library().registerClass<RealLevel>("level5");
  game::startDocument(rt());
  ASSERT_NO_FATAL_FAILURE(toTitlePage());
  ASSERT_NO_FATAL_FAILURE(playLevel(5));
  EXPECT_NE(dynamic_cast<RealLevel*>(shell().bgClip.get()), nullptr);
  ASSERT_NO_FATAL_FAILURE(playLevel(6));
  EXPECT_NE(dynamic_cast<shelltest::PlaceholderLevel*>(shell().bgClip.get()), nullptr);
}

}  // namespace
}  // namespace shelltest
