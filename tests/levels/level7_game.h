#pragma once
// Level seven in the whole game, in-process: each test starts on "bg1" of a new scene, 10 ms
// after it played on from its first state, the start done. Paths start at the level scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/level7/level7.h"
#include "tests/game_harness.h"

namespace level7test {

namespace tb = levels::template_b;

class Level7Game : public testgame::LevelHarness<levels::level7::Level7> {
 public:
  // The scene is made in its first state, which has no label.
  Level7Game() : testgame::LevelHarness<levels::level7::Level7>(7, "") {}

  void SetUp() override {
    testgame::LevelHarness<levels::level7::Level7>::SetUp();
    toMainView();
  }
  // A new scene, on to its main view and its start.
  void again() {
    enterLevel();
    toMainView();
  }
  void toMainView() {
    rt().runFrames(1);
    ASSERT_EQ(view(), "bg1");
    wait(10);
    ASSERT_TRUE(scene()->gamestart);
  }

  tb::StorageBar& bar() { return scene()->bar; }
  bool& flag(const std::string& name) {
    bool* f = scene()->flags.find(name);
    EXPECT_NE(f, nullptr) << name;
    static bool none;
    return f ? *f : none;
  }
  void go(const std::string& label) {
    scene()->changeView(label);
    ASSERT_EQ(view(), label);
  }
  plat::Clip* icon(int item) { return bar().icon(item); }
  plat::Clip* slot(int k) { return bar().slot(k); }
  int glows(plat::Clip* c) { return c ? static_cast<int>(c->filters.size()) : -1; }
  // The item's icon tapped where it stands in the bar.
  void select(int item) { tap("storagedevice.stobj" + std::to_string(item)); }
  // Puts an item into the bar as its pickup would, wherever the player found it.
  void give(int item) {
    auto pickup = std::make_shared<plat::Clip>();
    pickup->setName("thing" + std::to_string(item));
    scene()->pickUp(pickup.get());
  }
  void takeBalls(int from, int to) {
    for (int k = from; k <= to; ++k) {
      auto piece = std::make_shared<plat::Clip>();
      piece->setName("ball" + std::to_string(k));
      scene()->pickUpPiece(1, piece.get());
    }
  }
  int itemIn(int slot) { return bar().objectId[static_cast<std::size_t>(slot)]; }
  int ads() { return rt().ads().requests() + rt().ads().shows(); }
  // Whether a tap at the middle of the clip's visible part reaches it.
  bool reaches(const std::string& path) {
    plat::Clip* c = at(path);
    if (!c) return false;
    plat::Rect area = game::visibleArea(*c, display());
    return !area.empty() && game::isWithin(rt().input().hitTest(area.centre()), c);
  }
};

}  // namespace level7test
