// The state scripts of level five's placed clips, by library symbol. Paths are below the clip.
#include "levels/level5/level5.h"
#include "levels/template_b/register_level.h"

namespace levels::level5 {

using namespace template_b;

namespace {

constexpr int kStepMs = 200;  // every stepping clip of the level, the exit door included

// States from..to each step on after `ms`, doing `also` first.
void steps(ClipScript& c, int from, int to, std::vector<Action> also = {}) {
  for (int s = from; s <= to; ++s) {
    std::vector<Action> actions = also;
    actions.push_back(stepOn(kStepMs));
    c.states.push_back({s, actions});
  }
}

// The sofa on "zoom9": item 5 opens it in four steps to the way to "zoom10". Item 1 lies on it
// from the start and may be taken at any step.
ClipScript sofa() {
  ClipScript c{"dfdscopy_495",
               {{1, {target("hitstobj1")}},
                {5, {control("zss3", {view("zoom10")}), picture("thing7"), pickup("thing1")}}}};
  steps(c, 2, 4, {picture("thing1")});
  return c;
}

// The cupboard door cu2 on "zoom4": item 8 opens it in three steps to the way to "zoom14".
ClipScript cupboardDoor() {
  ClipScript c{
      "df_426",
      {{1, {target("hitstobj2")}}, {4, {control("zss2", {view("zoom14")}), picture("thing9")}}}};
  steps(c, 2, 3);
  return c;
}

// The glass: item 6 opens it in four steps to item 4. Its copy in the cupboard of the room
// steps alike and offers item 4 too, but takes no item.
ClipScript glass(const char* symbol, bool withTarget) {
  ClipScript c{symbol, {}};
  if (withTarget) c.states.push_back({1, {target("hitstobj5")}});
  steps(c, 2, 4);
  c.states.push_back({5, {pickup("thing4")}});
  return c;
}

// The stand on "zoom11": item 7 opens it in three steps to the box lo, which item 9 opens in
// three steps to item 6.
ClipScript stand() {
  ClipScript c{"fviphj_404", {{1, {target("hitstobj3")}}, {4, {toState("lo", 4, {"use4"})}}}};
  steps(c, 2, 3);
  return c;
}

ClipScript box() {
  ClipScript c{"ds_407", {{1, {target("hitstobj4")}}, {4, {pickup("thing6")}}}};
  steps(c, 2, 3);
  return c;
}

}  // namespace

std::vector<ClipScript> clips() {
  return {
      sofa(),
      // Its copy in the room: the view's script hides its picture of item 1.
      {"dfds_384", {{5, {picture("thing7")}}}},
      cupboardDoor(),
      {"df_283", {{4, {picture("thing9")}}}},
      // The cupboard door cu1, opened by solv2, and its copy.
      {"dfcopy_436", {{2, {pickup("thing5")}}}},
      {"dfcopy_291", {{2, {picture("thing5")}}}},
      glass("fgvdr_506", true),
      glass("gjkhl_298", false),
      stand(),
      box(),
      // The panels: item 1's holds item 3; item 2's and item 3's a switch each; item 4's a box
      // whose switch opens it on item 2.
      {"adseg_468", {{1, {pickup("thing3")}}}},
      {"dgfj_471", {{1, {control("pk", {setFlag("open1"), toState("m1", 2)})}}}},
      {"QEWT_476", {{1, {control("pk2", {setFlag("open2"), toState("m2", 2)})}}}},
      {"dsscopy_441",
       {{1, {control("pk3", {setFlag("open3"), toState("", 2)})}}, {2, {pickup("thing2")}}}},
      // The container of item 10, the same class as level three's.
      {"adsgadagcopy2_1983", {{2, {pickup("thing10")}}}},
      // The exit door pair: the door up close steps and goes back to "zoom20", whose door ends
      // the level.
      {"fdfcopy_513", {{2, {stepOn(kStepMs)}}, {3, {after(kStepMs, {view("zoom20")})}}}},
      {"fdf_308", {{4, {completion()}}}},
  };
}

}  // namespace levels::level5
