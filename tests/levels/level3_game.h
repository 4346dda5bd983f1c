#pragma once
// Level three in the whole game, in-process, on a fresh save folder: the game is brought to the
// game page of level three, and the tests tap, wait and read the scene as a player and the
// script runner would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game/game_setup.h"
#include "app/game/screen_area.h"
#include "levels/common/template_b/scene_b.h"
#include "platform/runtime.h"
#include "shell/mainclass.h"

namespace level3test {

namespace tb = levels::template_b;

class Level3Game : public ::testing::Test {
 public:
  void SetUp() override {
    static int serial = 0;
    saveDir = std::filesystem::temp_directory_path() /
              ("plonvik-level3-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::create_directories(saveDir);
    runtime = game::startGame({PLONVIK_ASSET_DIR, saveDir, true});
    rt().runFrames(100);
    rt().advanceBy(1000);
    rt().runFrames(1);
    rt().advanceBy(0);
    ASSERT_EQ(shell().currentLabel(), "playPage");
    enterLevel();
  }
  void TearDown() override {
    EXPECT_TRUE(rt().errors().empty()) << rt().errors().front();
    runtime.reset();
    std::filesystem::remove_all(saveDir);
  }

  // A new scene of level three on a new entry of the game page; its start is still 100 ms away.
  void enterLevel() {
    if (shell().currentLabel() == "addlevel") shell().gotoPage("levelpage");
    shell().lev = 3;
    shell().gotoPage("addlevel");
    rt().advanceBy(0);
    ASSERT_NE(scene(), nullptr);
    ASSERT_EQ(scene()->currentLabel(), "bg1");
  }

  plat::Runtime& rt() { return *runtime; }
  shell::Mainclass& shell() { return shell::mainclass(); }
  tb::SceneB* scene() { return dynamic_cast<tb::SceneB*>(shell().bgClip.get()); }
  tb::StorageBar& bar() { return scene()->bar; }
  std::string view() { return scene()->currentLabel(); }
  bool& flag(const std::string& name) {
    bool* f = scene()->flags.find(name);
    EXPECT_NE(f, nullptr) << name;
    static bool none;
    return f ? *f : none;
  }
  void set(std::initializer_list<const char*> names) {
    for (const char* n : names) flag(n) = true;
  }

  // The object at a path below the level scene ("cub.cu1.thing5").
  plat::Clip* at(const std::string& path) {
    plat::Clip* c = scene() ? scene()->find(path) : nullptr;
    EXPECT_NE(c, nullptr) << "no '" << path << "' on " << (scene() ? view() : "no scene");
    return c;
  }
  // Presses and releases at the centre of the object's visible part, hit-tested like a real
  // tap; fails when another object takes it.
  void tap(const std::string& path) {
    plat::Clip* c = at(path);
    if (!c) return;
    plat::Rect area = game::visibleArea(*c, {0, 0, 1280, 800});
    ASSERT_FALSE(area.empty()) << "'" << path << "' is not on the display";
    plat::Point p = area.centre();
    plat::Clip* hit = rt().input().hitTest(p);
    EXPECT_TRUE(game::isWithin(hit, c))
        << "the tap on '" << path << "' lands on '" << (hit ? hit->path() : "nothing") << "'";
    rt().input().pointerDown(p);
    rt().input().pointerUp(p);
  }
  // Taps a dial until it shows the state.
  void turn(const std::string& piece, int state) {
    for (int n = 0; n < 30 && at(piece) && at(piece)->currentState() != state; ++n) tap(piece);
    ASSERT_EQ(at(piece)->currentState(), state) << piece;
  }
  void wait(int ms) { rt().advanceBy(ms); }
  void go(const std::string& label) {
    scene()->changeView(label);
    ASSERT_EQ(view(), label);
  }
  void back() { tap("back_btn"); }
  // The item's icon tapped in the bar, on whatever page shows it.
  void select(int item) {
    ASSERT_TRUE(bar().holds(item)) << "item " << item << " is not in the bar";
    int k = bar().refid[static_cast<std::size_t>(item)];
    while ((k - 1) / 5 > bar().scount1) tap("next_inv");
    while ((k - 1) / 5 < bar().scount1) tap("prev_inv");
    tap("storagedevice.stobj" + std::to_string(item));
  }
  // Puts an item into the bar as its pickup would, wherever the player found it.
  void give(int item) {
    auto pickup = std::make_shared<plat::Clip>();
    pickup->setName("thing" + std::to_string(item));
    scene()->addstoragefunction(pickup.get());
    ASSERT_TRUE(bar().holds(item)) << "item " << item;
  }
  int itemIn(int slot) { return bar().objectId[static_cast<std::size_t>(slot)]; }
  int ads() { return rt().ads().requests() + rt().ads().shows(); }

  std::filesystem::path saveDir;
  std::unique_ptr<plat::Runtime> runtime;
};

}  // namespace level3test
