#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "shell/lang/language_table.h"
#include "shell_game.h"

namespace shelltest {
namespace {

using ShellLabels = ShellGame;

// The text after KEY at the start of a line of the table, read as the translator wrote it,
// without the game's lookup: the labels are checked against the table, not against themselves.
std::string lineAfter(const std::string& table, const std::string& key) {
  std::istringstream lines(table);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(key, 0) == 0) return line.substr(key.size());
  }
  return "";
}

// Each label clip class with the key it asks for.
TEST_F(ShellLabels, EachLabelClipShowsItsKeyInTheCurrentLanguage) {
  struct Case {
    const char* className;
    const char* key;
  };
  const Case cases[] = {
      {"CXGH_2606", "IDS_TR_CONGRATULATION="},
      {"FXDGB_2555", "IDS_TR_OPTION="},
      {"NCXHF_2607", "IDS_TR_OVER_ALL_TIME="},
      {"NCXH_2505", "IDS_TR_LEVEL_SELECT="},
      {"Symbol14_2380", "IDS_TR_PLAY="},
      {"Symbol14copy2_2609", "IDS_TR_NEXT="},
      {"Symbol14copy3_2662", "IDS_TR_REPLAY="},
      {"Symbol16_2506", "IDS_TR_MORE_GAMES="},
      {"Symbol16copy9_2563", "IDS_TR_MENU="},
      {"Symbol17copy4_2564", "IDS_TR_WALKTHROUGH="},
      {"Symbol21copy_13", "IDS_TR_ARE_YOU_SURE="},
      {"Symbol22copy_14", "IDS_TR_YES="},
      {"Symbol23copy_15", "IDS_TR_NO="},
      {"Symbol25_2566", "IDS_TR_SOUND_OFF="},
      {"Symbol5copy29_2565", "IDS_TR_LEVEL_SELECT="},
      {"drryutficopy_2381", "IDS_TR_Title="},
      {"dyhgk_2608", "IDS_TR_GAME_SCORE="},
      {"fujygik_2548", "IDS_TR_COMING_SOON="},
      {"ghjjghkjhlkcopy_2511", "IDS_TR_LEVEL_1="},
      {"ghjjghkjhlk_2517", "IDS_TR_LEVEL_2="},
      {"ghjjghkjhlkcopy2_2527", "IDS_TR_LEVEL_3="},
      {"ghjjghkjhlkcopy2_2523", "IDS_TR_LEVEL_4="},
      {"ghjjghkjhlkcopy3_2537", "IDS_TR_LEVEL_5="},
      {"ghjjghkjhlkcopy4_2533", "IDS_TR_LEVEL_6="},
      {"ghjjghkjhlkcopy5_2545", "IDS_TR_LEVEL_7="},
      {"ghjjghkjhlkcopy6_2542", "IDS_TR_LEVEL_8="},
      {"uiyhol_2550", "IDS_TR_LEVEL_9="},
      {"hlhjlcopy_2568", "IDS_TR_LEVEL_SCORE="},
      {"rtretertcopy_2567", "IDS_TR_LEVELCOM_6="},
  };
  start();
  ASSERT_NO_FATAL_FAILURE(toTitlePage());
  shell().gotoPage("levelpage");
  shell().lev = 6;
  for (int language : {12, 7, 10}) {
    shell().strloc = language;
    const std::string& table = shell().byteAarray[language];
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.className) + " in language " + std::to_string(language));
      plat::ClipPtr label = rt().library().create(c.className);
      ASSERT_NE(label, nullptr);
      plat::Clip* shown = shell().addChild(label);
      rt().advanceBy(0);
      std::string expected = lineAfter(table, c.key);
      ASSERT_FALSE(expected.empty());
      EXPECT_EQ(shown->find("txt")->text(), expected);
      shell().removeChild(shown);
    }
  }
}

// The texts found are kept only while the table holds the bytes they were found in: a table
// written over in place, even to the same size, gives its own texts at the next lookup.
TEST_F(ShellLabels, ATableWrittenOverGivesItsOwnTexts) {
  start();
  ASSERT_NO_FATAL_FAILURE(toTitlePage());
  std::string& table = shell().byteAarray[static_cast<std::size_t>(shell().strloc)];
  std::string kept = table;
  auto textOf = [&](const char* key) {
    shell().commanString1 = key;
    shell().getLanguage();
    return shell().commanString2;
  };
  table = "IDS_TR_YES=aaa\nIDS_TR_NO=bbb\n";
  EXPECT_EQ(textOf("IDS_TR_YES="), "aaa");
  table[11] = 'c';  // same size, same buffer
  EXPECT_EQ(textOf("IDS_TR_YES="), "caa");
  EXPECT_EQ(textOf("IDS_TR_NO="), "bbb");
  table = kept;
  EXPECT_EQ(textOf("IDS_TR_YES="), shell::getLanguage(kept, "IDS_TR_YES="));
}

// The sound toggle's caption follows its state: "sound off" while the music plays.
TEST_F(ShellLabels, SoundCaptionFollowsTheToggle) {
  start();
  ASSERT_NO_FATAL_FAILURE(toTitlePage());
  ASSERT_NO_FATAL_FAILURE(playLevel(2));
  tap("options");
  rt().advanceBy(500);
  rt().advanceBy(0);
  EXPECT_EQ(at("optionsPanel.sound.txt")->text(), "sound off");
  tap("optionsPanel.sound");
  rt().advanceBy(0);
  EXPECT_EQ(at("optionsPanel.sound.txt")->text(), "sound on");
  // The first tap gave "sound on", so the next returns to the "sound off" state. With strloc now
  // 12 the same state must show the Spanish text, which proves that a toggle reads the current
  // language.
  shell().strloc = 12;
  tap("optionsPanel.sound");
  rt().advanceBy(0);
  EXPECT_EQ(at("optionsPanel.sound.txt")->text(), "desactivar sonido");
}

// The runner reads every shared field of the document object by its name.
TEST_F(ShellLabels, EverySharedFieldCanBeRead) {
  start();
  std::vector<std::string> names = {
      "lev",       "selectCnt",    "selvar",      "optionsVar", "gamePauseVar",  "pauseSoundVar",
      "soundVar",  "overallScore", "overallTime", "bgClip",     "bgmObj",        "bgSoundChannel",
      "sharedObj", "strloc",       "loc1",        "loc2",       "commanString1", "commanString2",
      "bannerID",  "fullID",       "larr",        "larr1"};
  for (int n = 1; n <= 8; ++n)
    for (const char* stem : {"tId", "timeCount", "gameScore"})
      names.push_back(stem + std::to_string(n));
  for (int n = 1; n <= 33; ++n) names.push_back("byteAarray" + std::to_string(n));
  for (int n = 1; n <= 7; ++n) names.push_back("getstring" + std::to_string(n));
  for (const std::string& name : names) {
    // The optional must hold a value before the next check dereferences it, hence ASSERT here and
    // EXPECT for the monostate test.
    auto v = shell().field(name);
    ASSERT_TRUE(v.has_value()) << name;
    EXPECT_FALSE(std::holds_alternative<std::monostate>(*v)) << name;
  }
}

}  // namespace
}  // namespace shelltest
