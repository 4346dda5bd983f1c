#pragma once
// What the runtime tests share: a headless runtime with an empty document object on stage, a
// log the test clips write to, and plain rectangles to hit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace plattest {

class RuntimeTest : public ::testing::Test {
 public:  // tables of cases reach the runtime through the fixture
  void SetUp() override { rt.setRoot(stage); }
  // A new, empty document object in place of the old one, for one case of a table.
  void freshStage() {
    stage = std::make_shared<plat::Clip>();
    rt.setRoot(stage);
  }

  plat::Runtime rt{plat::Settings{}, /*headless=*/true};
  plat::ClipPtr stage = std::make_shared<plat::Clip>();
};

// A plain clip whose own picture is a w x h rectangle with its top-left at (x, y).
inline plat::ClipPtr box(const std::string& name, double x, double y, double w, double h) {
  auto c = std::make_shared<plat::Clip>();
  c->setName(name);
  c->x = x, c->y = y;
  c->picture = {0, 0, w, h};
  return c;
}

inline plat::Clip* addBox(plat::Clip& parent, const std::string& name, double x, double y, double w,
                          double h) {
  return parent.addChild(box(name, x, y, w, h));
}

// The small manifest of the runtime tests (tests/platform/data/manifest).
inline void loadTestManifest(plat::Library& library) {
  library.loadManifests(PLONVIK_TEST_DIR "/platform/data");
}

inline bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace plattest
