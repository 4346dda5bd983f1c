// The state scripts of level four's placed clips, by library symbol. Paths are below the clip.
#include "levels/level4/level4.h"
#include "levels/template_b/register_level.h"

namespace levels::level4 {

using namespace template_b;

namespace {

constexpr int kStepMs = 200;      // the stool, the table and the map
constexpr int kDoorStepMs = 300;  // the exit door up close

// States from..to each step on after `ms`.
void steps(ClipScript& c, int from, int to, int ms) {
  for (int s = from; s <= to; ++s) c.states.push_back({s, {stepOn(ms)}});
}

ClipScript stool() {
  ClipScript c{"fgrghcopy2_697", {{1, {target("hitstobj1")}}, {8, {pickup("thing4")}}}};
  steps(c, 2, 7, kStepMs);
  return c;
}

ClipScript table() {
  ClipScript c{"fvb_542", {{1, {target("hitstobj2")}}, {8, {control("sh", {view("zoom21")})}}}};
  steps(c, 2, 7, kStepMs);
  return c;
}

ClipScript map() {
  ClipScript c{
      "fcgfr_658",
      {{1, {control("pk", {setFlag("open5"), toState("", 2)})}}, {2, {target("hitstobj3")}}}};
  steps(c, 3, 9, kStepMs);
  return c;
}

ClipScript board() {
  std::vector<Action> targets;
  for (int m = 5; m <= 13; ++m) targets.push_back(target("hitstobj" + std::to_string(m)));
  return {"edatg_677", {{1, targets}, {3, {pickup("thing9")}}}};
}

}  // namespace

std::vector<ClipScript> clips() {
  return {
      // The window on "zoom4": its latch opens it, item 23 opens it further to item 2.
      {"bgfh_582",
       {{1, {control("ph", {setFlag("open3"), toState("", 3)})}},
        {3, {target("hitstobj15")}},
        {4, {pickup("thing2")}}}},
      // The box of item 1 and the four digits beside it, both opened by solution1.
      {"x_602", {{2, {pickup("thing1")}}}},
      {"ghjghjkhkj_2317",
       {{2,
         {toState("g1", 1, {"open1"}), toState("g2", 4, {"open1"}), toState("g3", 1, {"open1"}),
          toState("g4", 5, {"open1"})}}}},
      // The two containers in the cup: item 3 behind solution2, item 10 behind its switch.
      {"dcdcopy_531", {{2, {pickup("thing3")}}}},
      {"dcxcopy_537",
       {{1, {control("hj", {setFlag("open4"), toState("", 2)})}}, {2, {pickup("thing10")}}}},
      stool(),
      table(),
      board(),
      // The board's copy on "bg1" has no targets but offers item 9 once open.
      {"dxfe_576", {{3, {pickup("thing9")}}}},
      {"ds_564", {{2, {pickup("thing13")}}}},
      map(),
      // The exit door pair: the door up close steps and goes back to "zoom27", whose door ends
      // the level.
      {"fdfvrcopy4_715", {{2, {stepOn(kDoorStepMs)}}, {3, {after(kDoorStepMs, {view("zoom27")})}}}},
      {"fdfvrcopy2_520", {{4, {completion()}}}},
  };
}

}  // namespace levels::level4
