#include "app/game/game_setup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/manifest_pack.h"
#include "tests/environment_variable.h"
#include "tests/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class GameSetupTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir / "assets" / "manifest"); }
  void write(const fs::path& rel, const std::string& text) {
    std::ofstream(dir / "assets" / rel) << text;
  }
  GameOptions options() const { return {dir / "assets", dir / "saves", true}; }
  testfs::TempFolder temp{"setup_test"};
  fs::path dir = temp.path();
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

// Stops the test binary when a read that must not block blocks after all.
struct FailIfStuck {
  explicit FailIfStuck(unsigned seconds) { ::alarm(seconds); }
  ~FailIfStuck() { ::alarm(0); }
};

// Ways a start-up file can be hostile: each makes `file` something the game must refuse.
struct Hostile {
  const char* what;
  const char* reason;  // as the refusal gives it
  std::function<void(const fs::path& file)> make;
};

std::vector<Hostile> hostileFiles(std::size_t bound) {
  return {
      {"a folder", "is a folder, not a file", [](const fs::path& f) { fs::create_directory(f); }},
      {"a FIFO", "is a pipe (FIFO), not a regular file",
       [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"a link to /dev/zero", "is a device, not a regular file",
       [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
      {"a huge file", "is larger than",
       [bound](const fs::path& f) {
         std::ofstream(f) << "{}";
         fs::resize_file(f, bound + 1);
       }},
  };
}

TEST_F(GameSetupTest, ASettingsFileOrManifestThatIsNoRegularFileStopsTheGameByName) {
  FailIfStuck guard(30);
  for (const char* which : {"settings.json", "manifest/rooms.json"}) {
    for (const Hostile& h : hostileFiles(16u << 20)) {
      SCOPED_TRACE(std::string(which) + " as " + h.what);
      fs::remove_all(dir / "assets");
      fs::create_directories(dir / "assets" / "manifest");
      write("settings.json", "{}");
      write("manifest/rooms.json", R"({"classes": {}})");
      fs::remove(dir / "assets" / which);
      h.make(dir / "assets" / which);
      try {
        auto rt = startGame(options());
        ADD_FAILURE() << "no error";
      } catch (const SetupError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find((dir / "assets" / which).string() + ": cannot be read ("),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find(h.reason), std::string::npos) << message;
      }
    }
  }
}

TEST_F(GameSetupTest, AStartUpFilesOwnWordsAreQuotedEscapedAndCut) {
  write("settings.json", "{}");
  struct Case {
    std::string clipName;  // as the manifest spells it
    std::string shown;     // as the message shows it
  };
  const Case cases[] = {
      {"do\\u0001or", "clip 'do\\x01or'"},
      {std::string(5000, 'd'), "clip '" + std::string(200, 'd')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    write("manifest/rooms.json", R"({"classes": {")" + c.clipName + R"(": {"states": "two"}}})");
    try {
      auto rt = startGame(options());
      ADD_FAILURE() << "no error";
    } catch (const SetupError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("rooms.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.shown), std::string::npos) << message;
      EXPECT_EQ(message.find('\x01'), std::string::npos) << message;
      EXPECT_LT(message.size(), 500u);
    }
  }
}

TEST_F(GameSetupTest, ALanguageTableThatCannotBeUsedIsReportedByNameAndPlayGoesOn) {
  fs::remove_all(dir / "assets");
  fs::copy(PLONVIK_ASSET_DIR, dir / "assets", fs::copy_options::recursive);
  const fs::path table = dir / "assets" / "lang" / "Mainclass_FR.txt";
  std::vector<Hostile> cases = hostileFiles(1u << 20);
  cases.push_back({"missing", "no such file", [](const fs::path&) {}});
  FailIfStuck guard(30);
  for (const Hostile& h : cases) {
    SCOPED_TRACE(h.what);
    fs::remove(table);
    h.make(table);
    auto rt = startGame(options());
    ASSERT_EQ(rt->errors().size(), 1u);
    EXPECT_EQ(rt->errors()[0].rfind("language table '" + table.string() + "' cannot be read (", 0),
              0u)
        << rt->errors()[0];
    EXPECT_NE(rt->errors()[0].find(h.reason), std::string::npos) << rt->errors()[0];
    rt->runFrames(100);
    rt->advanceBy(1100);
    EXPECT_EQ(rt->root()->currentLabel(), "playPage");
  }
}

// A pack that cannot be used because of itself is said once, with why, and the game plays on
// the JSON; one that is not there or was made from other files is passed over without a word.
TEST_F(GameSetupTest, AManifestPackAtFaultIsSaidOnceAndTheJsonIsRead) {
  write("settings.json", "{}");
  write("manifest/rooms.json", R"({"classes": {"Room": {}}})");
  const fs::path pack = dir / "manifest.pack";
  GameOptions o = options();
  o.manifestPack = fs::path();
  // A pack that says Room has two states, where the JSON gives one: what was read shows.
  plat::ClipClass room = *prepareRuntime(o)->library().clipClass("Room");
  room.states = 2;
  auto fp = plat::manifestFingerprint(plat::manifestFiles(dir / "assets")).value();
  const std::string sound = plat::writeManifestPack(fp, {&room});
  std::string flipped = sound;
  flipped[flipped.size() / 2] ^= 0x10;
  struct Case {
    const char* what;
    std::function<void()> make;
    int states;        // of Room, as loaded
    const char* says;  // null: nothing
  };
  const Case cases[] = {
      {"a sound pack", [&] { std::ofstream(pack, std::ios::binary) << sound; }, 2, nullptr},
      {"one bit changed", [&] { std::ofstream(pack, std::ios::binary) << flipped; }, 1,
       "is damaged: its checksum does not match its bytes; reading the JSON instead"},
      {"a folder", [&] { fs::create_directory(pack); }, 1, "cannot be read (is a folder"},
      {"no pack", [] {}, 1, nullptr},
      {"a pack of other files",
       [&] {
         std::ofstream(pack, std::ios::binary) << sound;
         write("manifest/rooms.json", R"({"classes": {"Room": {"states": 1}}})");
       },
       1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(pack);
    c.make();
    o.manifestPack = pack;
    testing::internal::CaptureStderr();
    auto rt = prepareRuntime(o);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rt->library().clipClass("Room")->states, c.states);
    if (!c.says) {
      EXPECT_EQ(said, "");
      continue;
    }
    EXPECT_EQ(said.rfind("manifests: the pack " + pack.string() + " ", 0), 0u) << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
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
  // The empty save folder asks for the default one.
  auto rt = prepareRuntime({dir / "assets", "", true});
  EXPECT_EQ(rt->saveFolder, plat::SaveRecord::defaultFolder("plonvik"));
  EXPECT_EQ(rt->root(), nullptr);  // the document object comes with startDocument
}

// A relative HOME would put the record under whatever folder the game starts from.
TEST_F(GameSetupTest, ARelativeHomeNeverPutsTheRecordUnderTheWorkingFolder) {
  write("settings.json", "{}");
  write("manifest/rooms.json", R"({"classes": {}})");
  testenv::EnvironmentVariable xdg("XDG_DATA_HOME"), home("HOME");
  xdg.set(nullptr);
  home.set("relative/home");
  auto rt = prepareRuntime({dir / "assets", "", true});
  EXPECT_TRUE(rt->saveFolder.is_absolute()) << rt->saveFolder;
  EXPECT_EQ(rt->saveFolder.filename(), "plonvik");
}

}  // namespace
}  // namespace game
