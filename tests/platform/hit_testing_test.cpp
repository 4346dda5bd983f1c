// Which object a pointer event goes to.
#include <functional>
#include <string>
#include <vector>

#include "tests/platform/runtime_harness.h"

namespace plattest {
namespace {

using plat::Clip;
using plat::Point;

// A scene with a blocker over a button, a masked bar with a slot parked outside its window, a
// rotated, a scaled and a squashed picture.
class HitTestingTest : public RuntimeTest {
 protected:
  // The base set-up has to come first, because the scene is put on its stage. Building is a method
  // of its own so that the table test can repeat it after asking for a fresh stage.
  void SetUp() override {
    RuntimeTest::SetUp();
    build();
  }
  void build() {
    Clip& s = *stage;
    addBox(s, "squashed", 1000, 100, 50, 50)->scaleX = 0;  // at the bottom: hit by nothing
    addBox(s, "under", 100, 100, 200, 200);
    addBox(s, "blocker", 150, 150, 50, 50);
    Clip* bar = addBox(s, "bar", 600, 100, 0, 0);
    // The mask is in the bar's own coordinates: on the stage the window covers x 600..700, y
    // 100..150. Slot1 lies within it, while slot2 starts at 200, past the window's right edge at
    // 100.
    bar->mask = plat::Rect{0, 0, 100, 50};
    addBox(*bar, "slot1", 0, 0, 40, 40);
    addBox(*bar, "slot2", 200, 0, 40, 40);                // parked outside the bar's window
    addBox(s, "dial", 300, 500, 100, 20)->rotation = 90;  // covers x 280..300, y 500..600
    Clip* big = addBox(s, "big", 800, 500, 50, 50);       // covers 800..900, 500..600
    big->scaleX = big->scaleY = 2;
    Clip* holder = addBox(s, "holder", 1100, 500, 0, 0);
    addBox(*holder, "inner", 0, 0, 50, 50);
  }
};

struct HitCase {
  const char* what;
  std::function<void(Clip&)> setup;
  Point at;
  std::string hit;  // empty: nothing takes it
};

// Later children lie on top, so the blocker beats "under" at (175, 175) until a setup takes it out
// of play. The point (810, 110) would fall on slot2 if the bar had no mask. The two holder cases
// differ: mouseChildren shuts out what is inside, while mouseEnabled concerns the holder itself
// and leaves "inner" reachable.
TEST_F(HitTestingTest, ThePointerGoesToTheTopmostShownTakingObject) {
  auto none = [](Clip&) {};
  const std::vector<HitCase> cases = {
      {"a blocker with no handler takes it", none, {175, 175}, "blocker"},
      {"beside the blocker", none, {120, 120}, "under"},
      {"a hidden blocker does not",
       [](Clip& s) { s.child("blocker")->visible = false; },
       {175, 175},
       "under"},
      {"a blocker whose picture is not hit-able does not",
       [](Clip& s) { s.child("blocker")->hitPicture = false; },
       {175, 175},
       "under"},
      {"a blocker that is not mouse-enabled does not",
       [](Clip& s) { s.child("blocker")->mouseEnabled = false; },
       {175, 175},
       "under"},
      {"a slot inside the bar's window", none, {610, 110}, "slot1"},
      {"a slot parked outside the window", none, {810, 110}, ""},
      {"children of a hidden container",
       [](Clip& s) { s.child("bar")->visible = false; },
       {610, 110},
       ""},
      {"children of a container that keeps them from the mouse",
       [](Clip& s) { s.child("holder")->mouseChildren = false; },
       {1110, 510},
       ""},
      {"a child of a container that is not mouse-enabled",
       [](Clip& s) { s.child("holder")->mouseEnabled = false; },
       {1110, 510},
       "inner"},
      {"inside the rotated picture", none, {290, 590}, "dial"},
      {"where the picture was before turning", none, {390, 510}, ""},
      {"just left of the rotated picture", none, {279, 550}, ""},
      {"the far corner of the scaled picture", none, {899, 599}, "big"},
      {"just past the scaled picture", none, {901, 550}, ""},
      {"where a squashed picture sits", none, {1000, 100}, ""},
      {"far from everything", none, {5, 5}, ""},
      {"a squashed parent's child",
       [](Clip& s) { s.child("holder")->scaleY = 0; },
       {1110, 510},
       ""},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    freshStage();
    build();
    // The setups look up clips by name, so they can run only once the scene is built.
    tc.setup(*stage);
    Clip* hit = rt.input().hitTest(tc.at);
    // A null hit is turned into the empty name, which is how the table writes that nothing is hit.
    EXPECT_EQ(hit ? hit->name() : "", tc.hit);
  }
}

// The blocker takes the press and the release although it has no handler. It is a sibling of
// "under" and not its child, so the tap does not bubble there either. Once it is hidden, the same
// point reaches "under" and the count goes to 1.
TEST_F(HitTestingTest, ACoveringBlockerKeepsTheTapFromTheObjectBelow) {
  int taps = 0;
  stage->child("under")->on(plat::EventType::Tap, "count", [&](plat::Event&) { ++taps; });
  rt.input().pointerDown({175, 175});
  rt.input().pointerUp({175, 175});
  EXPECT_EQ(taps, 0);
  stage->child("blocker")->visible = false;
  rt.input().pointerDown({175, 175});
  rt.input().pointerUp({175, 175});
  EXPECT_EQ(taps, 1);
}

// Without the mask, slot2 would stretch the bar's width to 240, as it ends at 200 + 40.
TEST_F(HitTestingTest, AParkedSlotCountsInNeitherTheBarsBoundsNorItsHits) {
  Clip* bar = stage->child("bar");
  plat::Rect b = bar->boundsIn(nullptr);
  EXPECT_DOUBLE_EQ(b.x, 600);
  EXPECT_DOUBLE_EQ(b.y, 100);
  EXPECT_DOUBLE_EQ(b.w, 40);  // slot1 alone
  EXPECT_DOUBLE_EQ(b.h, 40);
  // Scrolled half into the window, a slot counts with its shown part only.
  bar->child("slot2")->x = 80;
  // Slot2 now spans 80..120 in the bar and is cut at 100. Together with slot1 from 0 the width is
  // 100.
  b = bar->boundsIn(nullptr);
  EXPECT_DOUBLE_EQ(b.w, 100);
  // Stage x 690 is 90 in the bar, on the shown part of slot2. Stage x 710 is 110, still on the
  // slot but past the window, so the hit is null.
  EXPECT_EQ(rt.input().hitTest({690, 110})->name(), "slot2");
  EXPECT_EQ(rt.input().hitTest({710, 110}), nullptr);
}

}  // namespace
}  // namespace plattest
