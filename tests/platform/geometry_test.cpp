// Coordinates between objects, bounds in another object's space and the bounds-overlap test.
#include <cmath>
#include <string>
#include <vector>

#include "tests/platform/runtime_harness.h"

namespace plattest {
namespace {

using plat::Clip;
using plat::Point;
using plat::Rect;

// A point that has gone through a rotation or a square root rarely comes out exact in doubles, so
// a coordinate may be off by up to 1e-9.
void expectNear(Point got, Point want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
}

void expectNear(Rect got, Rect want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
  EXPECT_NEAR(got.w, want.w, 1e-9);
  EXPECT_NEAR(got.h, want.h, 1e-9);
}

class GeometryTest : public RuntimeTest {};

struct MapCase {
  const char* what;
  double x, y, scaleX, scaleY, rotation;  // of the inner clip, inside a turned, scaled outer
  Point local, global;
};

// Working outwards, a point is scaled, turned and then moved by the inner clip, and after that by
// the outer one. With y pointing down, a quarter turn clockwise takes (x, y) to (-y, x). For
// "moved", (0, 0) becomes (5, 0) in the outer clip, (10, 0) when doubled, (0, 10) when turned and
// (100, 60) on the stage.
TEST_F(GeometryTest, LocalAndGlobalCoordinatesConvertBothWays) {
  // outer: at (100, 50), turned 90 degrees clockwise, twice the size.
  const std::vector<MapCase> cases = {
      {"plain", 0, 0, 1, 1, 0, {10, 0}, {100, 70}},
      {"moved", 5, 0, 1, 1, 0, {0, 0}, {100, 60}},
      {"turned back", 0, 0, 1, 1, -90, {10, 0}, {120, 50}},
      {"scaled", 0, 0, 3, 0.5, 0, {10, 10}, {90, 110}},
      {"turned and scaled",
       10,
       20,
       0.5,
       2,
       45,
       {4, 0},
       {100 - 40 - 2 * std::sqrt(2.0), 50 + 20 + 2 * std::sqrt(2.0)}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    freshStage();
    Clip* outer = addBox(*stage, "outer", 100, 50, 10, 10);
    outer->rotation = 90, outer->scaleX = outer->scaleY = 2;
    Clip* inner = addBox(*outer, "inner", tc.x, tc.y, 10, 10);
    inner->scaleX = tc.scaleX, inner->scaleY = tc.scaleY, inner->rotation = tc.rotation;
    expectNear(inner->localToGlobal(tc.local), tc.global);
    expectNear(inner->globalToLocal(tc.global), tc.local);
    // These points lie outside the 10 by 10 picture, some of them negative or fractional:
    // conversion must not depend on what the clip covers.
    for (Point p : {Point{0, 0}, Point{-33.5, 7.25}, Point{1000, -400}})
      expectNear(inner->globalToLocal(inner->localToGlobal(p)), p);
  }
}

// The room's own picture has no area and must add nothing; otherwise its corner at (0, 0) would
// stretch the box.
TEST_F(GeometryTest, BoundsInAnotherSpaceIncludeTurnedChildrenButNotHiddenOnes) {
  Clip* room = addBox(*stage, "room", 0, 0, 0, 0);
  Clip* stick = addBox(*room, "stick", 50, 50, 100, 20);
  stick->rotation = 90;  // covers x 30..50, y 50..150 in the room
  Clip* hidden = addBox(*room, "hidden", 500, 500, 10, 10);
  hidden->visible = false;
  Clip* lens = addBox(*stage, "lens", 10, 10, 1, 1);
  lens->scaleX = lens->scaleY = 2;

  expectNear(room->boundsIn(room), {30, 50, 20, 100});
  expectNear(room->boundsIn(nullptr), {30, 50, 20, 100});
  // The lens sits at (10, 10) at twice the size, so x becomes (30 - 10) / 2 = 10, y becomes (50 -
  // 10) / 2 = 20, and both sides halve.
  expectNear(room->boundsIn(lens), {10, 20, 10, 50});
  expectNear(stick->boundsIn(stick), {0, 0, 100, 20});

  stick->rotation = 45;  // the box around a turned rectangle
  double s = std::sqrt(0.5);
  // The corners turn to (0, 0), (100s, 100s), (-20s, 20s) and (80s, 120s), measured from the
  // stick's origin at (50, 50). That gives 120s in both directions, starting 20s to the left.
  expectNear(stick->boundsIn(room), {50 - 20 * s, 50, 120 * s, 120 * s});

  room->picture = {0, 0, 10, 10};  // its own picture counts as well
  expectNear(room->boundsIn(room), {0, 0, 50 + 100 * s, 50 + 120 * s});
}

struct OverlapCase {
  const char* what;
  Rect a, b;
  double turnB;
  bool overlap;
};

// Overlap needs shared area, so a common edge is not enough. Turning b by -90 degrees about (48,
// 60) makes it cover x 48..58, y 20..60, which reaches into a. Turning it by 90 gives x 38..48, y
// 60..100, below a's bottom edge at 50.
TEST_F(GeometryTest, HitTestObjectComparesOnScreenBounds) {
  const std::vector<OverlapCase> cases = {
      {"apart", {0, 0, 50, 50}, {100, 0, 50, 50}, 0, false},
      {"overlapping", {0, 0, 50, 50}, {40, 40, 50, 50}, 0, true},
      {"touching edges only", {0, 0, 50, 50}, {50, 0, 50, 50}, 0, false},
      {"one inside the other", {0, 0, 100, 100}, {10, 10, 5, 5}, 0, true},
      {"apart until turned", {0, 0, 50, 50}, {48, 60, 40, 10}, -90, true},
      {"turned the other way", {0, 0, 50, 50}, {48, 60, 40, 10}, 90, false},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    freshStage();
    Clip* a = addBox(*stage, "a", tc.a.x, tc.a.y, tc.a.w, tc.a.h);
    // The holder stays at (0, 0) unscaled, so b's numbers in the table are stage coordinates too.
    Clip* holder = addBox(*stage, "holder", 0, 0, 0, 0);
    Clip* b = addBox(*holder, "b", tc.b.x, tc.b.y, tc.b.w, tc.b.h);
    b->rotation = tc.turnB;
    EXPECT_EQ(a->hitTestObject(*b), tc.overlap);
    EXPECT_EQ(b->hitTestObject(*a), tc.overlap);
    EXPECT_EQ(a->hitTestObject(*holder), tc.overlap) << "a container's bounds are its children's";
  }
}

}  // namespace
}  // namespace plattest
