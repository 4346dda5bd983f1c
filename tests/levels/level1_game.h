#pragma once
// Level one in the whole game, in-process, on a fresh save folder: the game is brought to the
// game page of level one, and the tests tap, wait and read the scene as a player and the
// script runner would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game/game_setup.h"
#include "levels/common/template_a/scene_a.h"
#include "platform/runtime.h"
#include "shell/mainclass.h"

namespace level1test {

namespace ta = levels::template_a;

class Level1Game : public ::testing::Test {
 public:
  void SetUp() override {
    static int serial = 0;
    saveDir = std::filesystem::temp_directory_path() /
              ("plonvik-level1-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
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
    runtime.reset();
    std::filesystem::remove_all(saveDir);
  }

  // A new scene of level one on a new entry of the game page.
  void enterLevel() {
    if (shell().currentLabel() == "addlevel") shell().gotoPage("levelpage");
    shell().lev = 1;
    shell().gotoPage("addlevel");
    rt().advanceBy(0);
    ASSERT_NE(scene(), nullptr);
    ASSERT_EQ(scene()->currentLabel(), "pg1");
  }

  plat::Runtime& rt() { return *runtime; }
  shell::Mainclass& shell() { return shell::mainclass(); }
  ta::SceneA* scene() { return dynamic_cast<ta::SceneA*>(shell().bgClip.get()); }
  ta::InventoryBar& bar() { return scene()->bar(); }
  std::string view() { return scene()->currentLabel(); }
  bool& flag(const std::string& name) {
    bool* f = scene()->flag(name);
    EXPECT_NE(f, nullptr) << name;
    static bool none;
    return f ? *f : none;
  }

  // The object at a path below the level scene ("panel4_mc.ring_mc").
  plat::Clip* at(const std::string& path) {
    plat::Clip* c = scene() ? scene()->find(path) : nullptr;
    EXPECT_NE(c, nullptr) << "no '" << path << "' on " << (scene() ? view() : "no scene");
    return c;
  }
  // Presses and releases at the centre of the object, hit-tested like a real tap; fails when
  // another object takes it.
  void tap(const std::string& path) {
    plat::Clip* c = at(path);
    if (!c) return;
    plat::Point p = c->boundsIn(nullptr).centre();
    plat::Clip* hit = rt().input().hitTest(p);
    EXPECT_TRUE(hit == c || (hit && isBelow(hit, c)))
        << "the tap on '" << path << "' lands on '" << (hit ? hit->path() : "nothing") << "'";
    rt().input().pointerDown(p);
    rt().input().pointerUp(p);
  }
  void wait(int ms) { rt().advanceBy(ms); }
  // From the main view into close-up N and back.
  void open(int hotspot) { tap("hit" + std::to_string(hotspot)); }
  void back() { tap("back_btn"); }
  // The item's icon tapped in the bar, on whatever page shows it.
  void select(int item) {
    int k = bar().slotOf(item);
    ASSERT_NE(k, 0) << "item " << item << " is not in the bar";
    while ((k - 1) / 5 > bar().scount1) tap("next_inv");
    while ((k - 1) / 5 < bar().scount1) tap("prev_inv");
    tap("inventory.obj" + std::to_string(item));
  }
  // Puts an item into the bar as its pickup would, wherever the player found it.
  void give(int item) {
    auto pickup = std::make_shared<plat::Clip>();
    pickup->setName("object" + std::to_string(item));
    ASSERT_TRUE(bar().pickUp(pickup.get())) << "item " << item;
  }
  int itemIn(int slot) { return bar().slot(slot)->objectId; }

  std::filesystem::path saveDir;
  std::unique_ptr<plat::Runtime> runtime;

 private:
  static bool isBelow(const plat::Clip* c, const plat::Clip* ancestor) {
    for (; c; c = c->parent())
      if (c == ancestor) return true;
    return false;
  }
};

}  // namespace level1test
