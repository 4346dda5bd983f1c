#pragma once
// The whole game in-process on a fresh save folder, as the in-process tests play it: started,
// brought through the loading page to the title page and onto a level's game page, its objects
// tapped where a player sees them and hit-tested like a real tap, the clock moved on at will.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/game/game_setup.h"
#include "app/game/screen_area.h"
#include "platform/runtime.h"
#include "shell/mainclass.h"
#include "tests/temp_folder.h"

namespace testgame {

// Thrown by a failed lookup of a path: the test has its failure and ends there.
struct MissingClip : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] inline void failMissing(const std::string& path, const std::string& where) {
  std::string what = "no '" + path + "' on " + where;
  ADD_FAILURE() << what;
  throw MissingClip(what);
}

class GameHarness : public ::testing::Test {
 public:
  // `name` keeps one fixture's save folders apart from another's.
  explicit GameHarness(std::string name) : name_(std::move(name)) {}

  void SetUp() override { freshSaveFolder(); }
  void TearDown() override {
    stop();
    saveFolder_.reset();
  }

  // A new, empty save folder (also for one case of a table); the game running on the old one
  // is stopped first.
  void freshSaveFolder() {
    stop();
    saveFolder_.reset();
    saveFolder_.emplace(name_);
    saveDir = saveFolder_->path();
  }

  // The runtime with every class and manifest and the fixture's own classes; no document
  // object yet.
  void prepare() {
    stop();
    runtime = game::prepareRuntime({PLONVIK_ASSET_DIR, saveDir, true});
    errorsRead_ = 0;
    addClasses(runtime->library());
  }
  void start() {
    prepare();
    game::startDocument(rt());
  }
  // Every run of the game ends with no error reported but those the test has read.
  void stop() {
    if (runtime) {
      EXPECT_EQ(rt().errors().size(), errorsRead_) << rt().errors()[errorsRead_];
    }
    runtime.reset();
  }

  plat::Runtime& rt() { return *runtime; }
  shell::Mainclass& shell() { return shell::mainclass(); }

  // Through the loading page to the title page, label texts fetched.
  void toTitlePage() {
    rt().runFrames(100);
    rt().advanceBy(1000);
    rt().runFrames(1);
    rt().advanceBy(0);
    ASSERT_EQ(shell().currentLabel(), "playPage");
  }
  // A new entry of the game page of a level, its scene made.
  void playLevel(int level) {
    if (shell().currentLabel() == "addlevel") shell().gotoPage("levelpage");
    shell().lev = level;
    shell().gotoPage("addlevel");
    rt().advanceBy(0);
    ASSERT_NE(shell().bgClip.get(), nullptr);
  }

  // The display the player sees: the design area.
  plat::Rect display() {
    const plat::Settings& s = rt().settings();
    return {0, 0, static_cast<double>(s.designWidth), static_cast<double>(s.designHeight)};
  }
  // The object at a path below pathRoot(). A missing one fails the test and ends it there, so
  // that no caller goes on with nothing.
  plat::Clip* at(const std::string& path) {
    plat::Clip* root = pathRoot();
    plat::Clip* c = root ? root->find(path) : nullptr;
    if (!c) failMissing(path, root ? root->currentLabel() : std::string("no scene"));
    return c;
  }
  // Presses and releases at the centre of the object's visible part, hit-tested like a real
  // tap; fails when another object takes it.
  void tap(const std::string& path) {
    plat::Clip* c = at(path);
    if (!c) return;
    plat::Rect area = game::visibleArea(*c, display());
    ASSERT_FALSE(area.empty()) << "'" << path << "' is not on the display";
    plat::Point p = area.centre();
    plat::Clip* hit = rt().input().hitTest(p);
    EXPECT_TRUE(game::isWithin(hit, c))
        << "the tap on '" << path << "' lands on '" << (hit ? hit->path() : "nothing") << "'";
    rt().input().pointerDown(p);
    rt().input().pointerUp(p);
  }
  void wait(int ms) { rt().advanceBy(ms); }

  // The errors so far were made on purpose and the test has read them: the check at the end
  // of the test, that the game reported no error, counts only those after now.
  void errorsRead() { errorsRead_ = rt().errors().size(); }

 private:
  // Declared before the runtime so that it goes after it: the runtime writes to it to the end.
  std::optional<testfs::TempFolder> saveFolder_;

 public:
  std::filesystem::path saveDir;
  std::unique_ptr<plat::Runtime> runtime;

 protected:
  // Classes registered after the game's own, before the document object is made.
  virtual void addClasses(plat::Library&) {}
  // Where the paths of at() and tap() start: the document object unless a fixture says.
  virtual plat::Clip* pathRoot() { return &shell(); }

 private:
  std::string name_;
  std::size_t errorsRead_ = 0;
};

// One level in the whole game: each test starts on the level's first view, on a new entry of
// its game page, and the paths of at() and tap() start at the level scene.
template <class Scene>
class LevelHarness : public GameHarness {
 public:
  LevelHarness(int level, std::string firstView)
      : GameHarness("level" + std::to_string(level)),
        level_(level),
        firstView_(std::move(firstView)) {}

  void SetUp() override {
    GameHarness::SetUp();
    start();
    ASSERT_NO_FATAL_FAILURE(toTitlePage());
    enterLevel();
  }

  // A new scene of the level on a new entry of the game page.
  void enterLevel() {
    ASSERT_NO_FATAL_FAILURE(playLevel(level_));
    ASSERT_NE(scene(), nullptr);
    ASSERT_EQ(scene()->currentLabel(), firstView_);
  }

  Scene* scene() { return dynamic_cast<Scene*>(shell().bgClip.get()); }
  std::string view() { return scene()->currentLabel(); }

 protected:
  plat::Clip* pathRoot() override { return scene(); }
  // A suite over several levels names its level in SetUp, before this SetUp runs.
  void setLevel(int level) { level_ = level; }
  void setFirstView(std::string label) { firstView_ = std::move(label); }

 private:
  int level_;
  std::string firstView_;
};

}  // namespace testgame
