#include "app/game/demo.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "tests/game_harness.h"

namespace {

class DemoTest : public testgame::GameHarness {
 public:
  DemoTest() : GameHarness("demo") {}
};

// The demo is read by people, not the game: it names the pages as the player sees them, never
// by the labels the game keeps them under.
TEST_F(DemoTest, TellsWhatThePlayerSeesInPlainWords) {
  start();
  std::ostringstream out;
  ASSERT_EQ(game::playDemo(rt(), out), 0) << out.str();
  const std::string text = out.str();
  // Which level the demo enters depends on the save record; it is named in words.
  const std::string level = "level (one|two|three|four|five|six|seven|eight)";
  for (const std::string& seen :
       {std::string("sees: the title page\n"), std::string("sees: the level select\n"),
        "sees: " + level + "\n", "sees: " + level + ", the options panel open over it\n",
        "sees: " + level + ", the quit dialog asking over it\n", "Now in " + level + ";"})
    EXPECT_TRUE(std::regex_search(text, std::regex(seen))) << seen << " missing from:\n" << text;
  EXPECT_FALSE(std::regex_search(text, std::regex("playPage|levelpage|addlevel|level[0-9]")))
      << text;
}

}  // namespace
