#pragma once
// A level of the revised template in the whole game, in-process: each test starts on "bg1" of a
// new scene, 10 ms after it played on from its first state, the start done. Paths start at the
// level scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/template_b/storage_bar.h"
#include "tests/game_harness.h"

namespace testgame {

template <class Scene>
class RevisedLevelGame : public LevelHarness<Scene> {
 public:
  // The scene is made in its first state, which has no label.
  explicit RevisedLevelGame(int level) : LevelHarness<Scene>(level, "") {}

  void SetUp() override {
    LevelHarness<Scene>::SetUp();
    toMainView();
  }
  // A new scene, on to its main view and its start.
  void again() {
    this->enterLevel();
    toMainView();
  }
  void toMainView() {
    this->rt().runFrames(1);
    ASSERT_EQ(this->view(), "bg1");
    this->wait(10);
    ASSERT_TRUE(this->scene()->gamestart);
  }

  levels::template_b::StorageBar& bar() { return this->scene()->bar; }
  bool& flag(const std::string& name) {
    bool* f = this->scene()->flags.find(name);
    EXPECT_NE(f, nullptr) << name;
    static bool none;
    return f ? *f : none;
  }
  void go(const std::string& label) {
    this->scene()->changeView(label);
    ASSERT_EQ(this->view(), label);
  }
  plat::Clip* icon(int item) { return bar().icon(item); }
  // The item's icon tapped where it stands in the bar.
  void select(int item) { this->tap("storagedevice.stobj" + std::to_string(item)); }
  // Puts an item into the bar as its pickup would, wherever the player found it.
  void give(int item) {
    auto pickup = std::make_shared<plat::Clip>();
    pickup->setName("thing" + std::to_string(item));
    this->scene()->pickUp(pickup.get());
  }
};

}  // namespace testgame
