// Every control a player needs can be reached: on every view of levels one to eight, as each
// view shows at its entry, no armed control lies wholly under another clip or the banner.
#include "app/game/control_coverage.h"

#include <gtest/gtest.h>

#include "../game_harness.h"
#include "../platform/runtime_harness.h"

namespace {

class ControlCoverageTest : public testgame::GameHarness {
 public:
  ControlCoverageTest() : GameHarness("coverage") {}
};

TEST_F(ControlCoverageTest, EveryArmedControlOfEveryViewCanBeTapped) {
  start();
  ASSERT_NO_FATAL_FAILURE(toTitlePage());
  for (int level = 1; level <= 8; ++level) {
    ASSERT_NO_FATAL_FAILURE(playLevel(level));
    plat::Clip* scene = shell().bgClip.get();
    ASSERT_TRUE(scene && scene->clipClass());
    for (int state = 1; state <= scene->totalStates(); ++state) {
      std::string view = scene->clipClass()->labelOf(state);
      // The way out ends the level on a timer: it is no view to play in.
      if (view.empty() || view == "endpage") continue;
      scene->gotoAndStop(view);
      wait(350);  // the delays of a view's entry
      for (const auto& c : game::coveredControls(rt()))
        ADD_FAILURE() << "level " << level << " \"" << view << "\": " << c.control << " lies under "
                      << c.coveredBy;
    }
  }
}

class CoverageFixture : public plattest::RuntimeTest {};

TEST_F(CoverageFixture, AControlUnderAClipOrTheBannerIsFound) {
  auto armed = [](plat::Clip* c) {
    c->on(plat::EventType::TapDown, "tap", [](plat::Event&) {});
    return c;
  };
  armed(plattest::addBox(*stage, "free", 10, 10, 100, 100));
  armed(plattest::addBox(*stage, "half", 200, 10, 100, 100));
  plattest::addBox(*stage, "lid", 150, 0, 100, 200);  // over the left half of `half`
  armed(plattest::addBox(*stage, "under", 400, 10, 100, 100));
  plat::Clip* art = plattest::addBox(*stage, "art", 390, 0, 150, 150);
  art->hitPicture = false;  // lets taps through, but hides what is below
  armed(plattest::addBox(*stage, "taken", 600, 10, 100, 100));
  plattest::addBox(*stage, "glass", 590, 0, 150, 150)->alpha = 0;  // unseen, takes the taps
  armed(plattest::addBox(*stage, "low", 600, 760, 40, 30));        // under the banner
  armed(plattest::addBox(*stage, "next_inv", 900, 10, 90, 40));
  plattest::addBox(*stage, "nhit", 900, 10, 90, 40);  // a disabled arrow's blocker
  rt.ads().showBanner("unit", 320, 50, "bottom");

  std::map<std::string, std::string> found;
  for (const auto& c : game::coveredControls(rt)) found[c.control] = c.coveredBy;
  EXPECT_EQ(found.size(), 3u);
  EXPECT_EQ(found.count("free") + found.count("half") + found.count("next_inv"), 0u);
  EXPECT_NE(found["under"].find("art"), std::string::npos);
  EXPECT_NE(found["taken"].find("glass"), std::string::npos);
  EXPECT_EQ(found["low"], "the banner");
}

}  // namespace
