#include "app/game/game_setup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace game {
namespace {

namespace fs = std::filesystem;

class GameSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ctest runs the cases in parallel: each gets its own folder.
    dir = fs::temp_directory_path() /
          ("plonvik_setup_test_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "assets" / "manifest");
  }
  void TearDown() override { fs::remove_all(dir); }
  void write(const fs::path& rel, const std::string& text) {
    std::ofstream(dir / "assets" / rel) << text;
  }
  GameOptions options() const { return {dir / "assets", dir / "saves", true}; }
  fs::path dir;
};

TEST_F(GameSetupTest, ABadStartUpFileIsAnErrorNamingFileClipAndField) {
  struct Case {
    const char* settings;  // nullptr: no settings file
    const char* manifest;
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {nullptr, R"({"classes": {}})", {"settings.json", "cannot be read"}},
      {"{", R"({"classes": {}})", {"settings.json", "not valid JSON"}},
      {R"({"frameRate": 0})", R"({"classes": {}})", {"settings.json", "'frameRate'"}},
      {R"({"nameTags": "yes"})", R"({"classes": {}})", {"settings.json", "'nameTags'"}},
      {R"({"links": {"store": 3}})", R"({"classes": {}})", {"settings.json", "'links.store'"}},
      {"{}", R"({"classes": {"door": {"states": "two"}}})", {"rooms.json", "'door'", "'states'"}},
      {"{}",
       R"({"classes": {"door": {"children": [{"name": "knob", "class": "Nope"}]}}})",
       {"rooms.json", "'door'", "'knob'", "'Nope'"}},
      {"{}", "[1, 2", {"rooms.json", "not valid JSON"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.manifest);
    fs::remove(dir / "assets" / "settings.json");
    if (c.settings) write("settings.json", c.settings);
    write("manifest/rooms.json", c.manifest);
    try {
      auto rt = startGame(options());
      ADD_FAILURE() << "no error";
    } catch (const SetupError& e) {
      for (const std::string& part : c.named)
        EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
    EXPECT_FALSE(plat::Runtime::exists());
  }
}

TEST_F(GameSetupTest, StartsTheGameWithItsDocumentObjectAndSaveFolder) {
  auto rt = startGame({PLONVIK_ASSET_DIR, dir / "saves", true});
  ASSERT_NE(rt->root(), nullptr);
  EXPECT_EQ(rt->root()->className(), "Mainclass");
  EXPECT_EQ(rt->saveFolder, dir / "saves");
  EXPECT_TRUE(rt->headless());
  EXPECT_FALSE(rt->settings().nameTags);  // players see no name tags
  EXPECT_EQ(currentLevel(), nullptr);     // no level before the game page
  EXPECT_TRUE(rt->errors().empty()) << rt->errors().front();
}

TEST_F(GameSetupTest, NameTagsComeFromTheSettingsOrTheCommandLine) {
  write("manifest/rooms.json", R"({"classes": {}})");
  for (bool setting : {false, true})
    for (bool commandLine : {false, true}) {
      write("settings.json", setting ? R"({"nameTags": true})" : "{}");
      GameOptions o = options();
      o.nameTags = commandLine;
      EXPECT_EQ(prepareRuntime(o)->settings().nameTags, setting || commandLine);
    }
}

TEST_F(GameSetupTest, WithoutASaveDirTheRecordLivesInTheUsersDataFolder) {
  write("settings.json", "{}");
  write("manifest/rooms.json", R"({"classes": {}})");
  auto rt = prepareRuntime({dir / "assets", "", true});
  EXPECT_EQ(rt->saveFolder, plat::SaveRecord::defaultFolder("plonvik"));
  EXPECT_EQ(rt->root(), nullptr);  // the document object comes with startDocument
}

}  // namespace
}  // namespace game
