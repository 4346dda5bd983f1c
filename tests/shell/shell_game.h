#pragma once
// The whole game in-process on a fresh save folder, for the shell's tests: start it, bring it
// to a page, tap placed objects as a player would, and write a save record beforehand. Its
// levels are the stand-in scenes, whatever real levels exist: the shell's tests end levels at
// will through them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/game/game_setup.h"
#include "platform/runtime.h"
#include "shell/mainclass.h"
#include "shell/placeholder_level.h"

namespace shelltest {

class ShellGame : public ::testing::Test {
 public:
  void SetUp() override { freshSaveFolder(); }
  void TearDown() override {
    stop();
    std::filesystem::remove_all(saveDir);
  }

  // A new, empty save folder (for one case of a table).
  void freshSaveFolder() {
    stop();
    if (!saveDir.empty()) std::filesystem::remove_all(saveDir);
    static int serial = 0;
    saveDir = std::filesystem::temp_directory_path() /
              ("plonvik-shell-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::create_directories(saveDir);
  }

  void start() {
    prepare();
    game::startDocument(rt());
  }
  // The runtime with every class and manifest, the stand-in levels registered last; no
  // document object yet.
  void prepare() {
    stop();
    runtime = game::prepareRuntime({PLONVIK_ASSET_DIR, saveDir, true});
    shell::registerPlaceholderLevels(runtime->library());
  }
  void stop() { runtime.reset(); }

  plat::Runtime& rt() { return *runtime; }
  shell::Mainclass& shell() { return shell::mainclass(); }
  plat::SaveRecord& record() { return rt().record("Plonvik"); }
  std::filesystem::path recordFile() const { return saveDir / "Plonvik.json"; }

  // Through the loading page to the title page, label texts fetched.
  void toTitlePage() {
    rt().runFrames(100);
    rt().advanceBy(1000);
    rt().runFrames(1);
    rt().advanceBy(0);
    ASSERT_EQ(shell().currentLabel(), "playPage");
  }
  // Onto the game page of a level, its scene made.
  void playLevel(int level) {
    shell().lev = level;
    shell().gotoPage("addlevel");
    rt().advanceBy(0);
    ASSERT_NE(shell().bgClip.get(), nullptr);
  }

  plat::Clip* at(const std::string& path) {
    plat::Clip* c = shell().find(path);
    EXPECT_NE(c, nullptr) << "no '" << path << "'";
    return c;
  }
  // Presses and releases at the centre of the object, hit-tested like a real tap.
  void tap(const std::string& path) {
    plat::Clip* c = at(path);
    if (!c) return;
    plat::Point p = c->boundsIn(nullptr).centre();
    rt().input().pointerDown(p);
    rt().input().pointerUp(p);
  }

  // A save record file holding `values`, the JSON of the record's "values" table.
  void writeRecord(const std::string& values) {
    std::ofstream(recordFile()) << R"({"format":1,"values":)" << values << "}";
  }

  std::filesystem::path saveDir;
  std::unique_ptr<plat::Runtime> runtime;
};

}  // namespace shelltest
