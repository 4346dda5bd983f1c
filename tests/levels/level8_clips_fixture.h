#pragma once
// Level eight's own clips on a stand-in scene that records what they ask of the level: a
// headless runtime with every manifest, the clip under test placed on the scene by its library
// symbol, and taps and drags delivered where a player would aim.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "levels/level8/own_clips.h"
#include "levels/template_b/scene_port.h"
#include "platform/runtime.h"
#include "tests/game_harness.h"

namespace level8test {

class RecordingScene : public plat::Clip, public levels::template_b::ScenePort {
 public:
  std::map<std::string, bool, std::less<>> flags;
  std::vector<std::string> calls;

  bool flag(std::string_view name) const override {
    auto it = flags.find(name);
    return it != flags.end() && it->second;
  }
  void setFlag(std::string_view name) override { flags[std::string(name)] = true; }
  plat::Clip* part(std::string_view name) override { return child(name); }
  void changeView(const std::string& label) override { calls.push_back("view " + label); }
  void removeAfterPuzzle(std::string_view name) override { calls.emplace_back(name); }
  void askAdvert() override { calls.emplace_back("advert"); }
  void showBlocker(bool shown) override {
    if (plat::Clip* b = child("stop_mc")) b->visible = shown;
  }
};

class Level8Clips : public ::testing::Test {
 public:
  void SetUp() override {
    levels::level8::registerOwnClips(rt.library());
    for (const char* file : {"template_b.json", "level8.json"})
      rt.library().loadManifest(std::string(PLONVIK_ASSET_DIR) + "/manifest/" + file);
    rt.library().validate();
    rt.setRoot(scene);
    auto stop = std::make_shared<plat::Clip>();
    stop->setName("stop_mc");
    scene->addChild(stop);
    blocker()->visible = false;
  }
  void TearDown() override { EXPECT_TRUE(rt.errors().empty()) << rt.errors().front(); }

  // The clip of library symbol `symbol`, placed on the scene as `name`.
  plat::Clip* place(const std::string& symbol, const std::string& name, double x = 100,
                    double y = 50) {
    plat::ClipPtr c = rt.library().create(symbol);
    EXPECT_TRUE(c) << symbol;
    if (!c) return nullptr;
    c->setName(name);
    c->x = x, c->y = y;
    return scene->addChild(c);
  }
  plat::Clip* at(const std::string& path) {
    plat::Clip* c = scene->find(path);
    if (!c) testgame::failMissing(path, scene->name());
    return c;
  }
  plat::Clip* blocker() { return scene->child("stop_mc"); }
  void wait(plat::Ms ms) { rt.advanceBy(ms); }
  plat::Point centreOf(const std::string& path) {
    plat::Clip* c = at(path);
    EXPECT_TRUE(c) << path;
    return c ? c->boundsIn(nullptr).centre() : plat::Point{};
  }
  // A tap where the object is seen: whatever is shown there takes it.
  void tap(const std::string& path) { tapAt(centreOf(path)); }
  void tapAt(plat::Point p) {
    rt.input().pointerDown(p);
    rt.input().pointerUp(p);
  }

  plat::Runtime rt{plat::Settings{}, /*headless=*/true};
  std::shared_ptr<RecordingScene> scene = std::make_shared<RecordingScene>();
};

}  // namespace level8test
