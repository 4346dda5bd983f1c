#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/save_folder_lock.h"
#include "shell_game.h"

namespace shelltest {
namespace {

using ShellSaveRecord = ShellGame;

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Inserts v without quotes, so number("strloc", "12") gives "strloc":{"t":"number","v":12}. A
// caller can pass quotes of its own to store "nan" or "inf" under the number type.
std::string number(const std::string& key, const std::string& v) {
  return "\"" + key + R"(":{"t":"number","v":)" + v + "}";
}
// Adds the quotes but escapes nothing, so v must not contain quotes or backslashes.
std::string text(const std::string& key, const std::string& v) {
  return "\"" + key + R"(":{"t":"text","v":")" + v + "\"}";
}
std::string flag(const std::string& key, bool v) {
  return "\"" + key + R"(":{"t":"bool","v":)" + (v ? "true" : "false") + "}";
}

TEST_F(ShellSaveRecord, GoodValuesComeBack) {
  writeRecord("{" + number("strloc", "12") + "," + text("loc1", "Español") + "," +
              number("loc2", "12") + "," + number("selectCnt", "8") + "," +
              number("gameScore3", "714285") + "," + number("timeCount3", "7") + "}");
  start();
  EXPECT_EQ(shell().strloc, 12);
  EXPECT_EQ(shell().loc1, "Español");
  EXPECT_EQ(shell().loc2, 12);
  EXPECT_EQ(shell().selectCnt, 8);
  EXPECT_EQ(shell().gameScore[3], 714285);
  EXPECT_EQ(shell().timeCount[3], 7);
}

// A value of the wrong kind or outside its range is taken as absent: the field keeps its
// initial value, and the game plays on from there.
TEST_F(ShellSaveRecord, ValuesOutOfRangeAreIgnored) {
  // Each entry is tried alone. Together they show the rules: strloc is a whole number from 1 to 33
  // and selectCnt one from 1 to 8, with 0, 34 and 9 just outside. Scores and times may not be
  // negative, loc1 must be non-empty text and loc2 a number.
  const std::string cases[] = {
      number("strloc", "0"),
      number("strloc", "34"),
      number("strloc", "2.5"),
      text("strloc", "12"),
      number("strloc", "\"nan\""),
      number("selectCnt", "0"),
      number("selectCnt", "9"),
      number("selectCnt", "7.5"),
      text("selectCnt", "8"),
      flag("selectCnt", true),
      number("selectCnt", "\"inf\""),
      number("gameScore3", "-5"),
      number("gameScore3", "1.5"),
      text("gameScore3", "700"),
      number("gameScore3", "1e12"),
      number("timeCount3", "-1"),
      number("timeCount3", "\"-inf\""),
      flag("timeCount3", false),
      number("loc1", "3"),
      text("loc1", ""),
      text("loc2", "sp"),
      number("loc2", "40"),
  };
  for (const std::string& value : cases) {
    SCOPED_TRACE(value);
    // Each case needs an empty folder, or a record left by the previous one could affect the
    // result.
    freshSaveFolder();
    writeRecord("{" + value + "}");
    start();
    shell::Mainclass& s = shell();
    EXPECT_EQ(s.strloc, 1);
    EXPECT_EQ(s.selectCnt, 7);
    EXPECT_EQ(s.gameScore[3], 0);
    EXPECT_EQ(s.timeCount[3], 0);
    EXPECT_FALSE(s.loc1.has_value());
    EXPECT_FALSE(s.loc2.has_value());
    ASSERT_NO_FATAL_FAILURE(toTitlePage());
    EXPECT_EQ(shell().find("play_btn.txt")->text(), "play");
    EXPECT_EQ(shell().find("combobox.txt")->text(), "english");
  }
}

// A bad stored value never wins over the one in memory at a progress write or a reload.
TEST_F(ShellSaveRecord, ProgressWriteAndReloadPassOverBadValues) {
  writeRecord("{" + text("gameScore2", "x") + "," + number("timeCount2", "-3") + "," +
              number("selectCnt", "12") + "}");
  start();
  shell::Mainclass& s = shell();
  s.final_refresh();
  EXPECT_EQ(s.gameScore[2], 0);
  EXPECT_EQ(s.timeCount[2], 0);
  // lev is 4 while selectCnt is 7, so the write below must not lower the unlocked count.
  s.gameScore[2] = 300, s.timeCount[2] = 9, s.lev = 4;
  s.incFunc();
  EXPECT_EQ(s.gameScore[2], 300);
  EXPECT_EQ(s.timeCount[2], 9);
  EXPECT_EQ(s.selectCnt, 7);
  // std::get throws if the entry is not a number, so this also proves that the text "x" was
  // replaced by a proper value.
  EXPECT_EQ(std::get<double>(*record().get("gameScore2")), 300);
  EXPECT_EQ(std::get<double>(*record().get("selectCnt")), 7);
}

TEST_F(ShellSaveRecord, DamagedFileStartsAnEmptyRecordAndIsKeptAside) {
  // In turn: JSON cut short, bytes that are not JSON, an array instead of an object, an unaccepted
  // format number, and an empty file.
  const std::string damaged[] = {"{\"format\":1,\"values\":{\"strloc\":", "\x01\x02 not json",
                                 "[1,2,3]", R"({"format":7,"values":{}})", ""};
  for (const std::string& content : damaged) {
    SCOPED_TRACE(content);
    freshSaveFolder();
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // start() reads it.
    std::ofstream(recordFile(), std::ios::binary) << content;
    start();
    EXPECT_EQ(shell().strloc, 1);
    EXPECT_EQ(shell().selectCnt, 7);
    ASSERT_NO_FATAL_FAILURE(toTitlePage());
    // The next write makes a good record beside the kept one.
    shell().lev = 3;
    shell().incFunc();
    // Exactly one file must be set aside. Only the start of its name is compared, so a suffix may
    // follow.
    int kept = 0;
    for (auto& e : std::filesystem::directory_iterator(saveDir))
      if (e.path().filename().string().starts_with("Plonvik.json.damaged")) ++kept;
    EXPECT_EQ(kept, 1);
    // A second start reads the record that incFunc() wrote, showing that the damaged content is
    // out of the way.
    start();
    EXPECT_EQ(shell().selectCnt, 7);
    EXPECT_TRUE(record().has("selectCnt"));
  }
}

// Two games on one folder: the one started second plays on the progress it finds and writes
// nothing, so its language choice cannot wipe the other's level result, nor does it remove the
// temporary file of the other's flush under way.
TEST_F(ShellSaveRecord, AGameStartedOnAFolderAnotherGameUsesSavesNothingThere) {
  const std::string progress = "{" + number("selectCnt", "5") + "," +
                               number("gameScore3", "714285") + "," + number("strloc", "1") + "}";
  writeRecord(progress);
  const std::string recordBytes = bytesOf(recordFile());
  const std::filesystem::path flushUnderWay = saveDir / "Plonvik.json.a1B2c3.tmp";
  std::ofstream(flushUnderWay) << "{\"format\":1,\"val";
  {
    plat::SaveFolderLock otherGame(saveDir);
    ASSERT_TRUE(otherGame.held());
    testing::internal::CaptureStderr();
    start();
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("save folder " + saveDir.string() + ": another game is using it"),
              std::string::npos)
        << message;
    EXPECT_EQ(shell().selectCnt, 5);
    EXPECT_EQ(shell().gameScore[3], 714285);
    shell().strloc = 4;
    shell().saveLanguageChoice();
    stop();
    EXPECT_EQ(bytesOf(recordFile()), recordBytes);
    EXPECT_TRUE(std::filesystem::exists(flushUnderWay));
  }
  // Once the other game has ended, the next start keeps the folder again.
  start();
  EXPECT_FALSE(std::filesystem::exists(flushUnderWay));
  shell().strloc = 4;
  shell().saveLanguageChoice();
  EXPECT_EQ(std::get<double>(*record().get("gameScore3")), 714285);
  start();
  EXPECT_EQ(shell().strloc, 4);
  EXPECT_EQ(shell().gameScore[3], 714285);
}

}  // namespace
}  // namespace shelltest
