// The state scripts of level three's placed clips, by library symbol. Paths are below the clip.
#include "levels/level3/level3.h"
#include "levels/template_b/register_level.h"

namespace levels::level3 {

using namespace template_b;

namespace {

constexpr int kStepMs = 200;      // the chair and the two cupboard doors
constexpr int kSlowStepMs = 300;  // the hole and the door close-up

}  // namespace

std::vector<ClipScript> clips() {
  return {
      // The chair on "zoom5": item 10 on its target, then five steps to item 7.
      {"vipcopy5_1987",
       {{1, {target("hitstobj1")}},
        {2, {stepOn(kStepMs)}},
        {3, {stepOn(kStepMs)}},
        {4, {stepOn(kStepMs)}},
        {5, {stepOn(kStepMs)}},
        {6, {pickup("hj.thing7")}}}},
      // Its copy on "bg1" only shows it.
      {"vipcopy4_1834", {{6, {picture("hj.thing7")}}}},
      // The cupboard door of item 7 on "zoom6" and its copies, which offer item 1 as well.
      {"fgcopy6_1985",
       {{1, {target("hitstobj2")}},
        {2, {stepOn(kStepMs)}},
        {3, {stepOn(kStepMs)}},
        {4, {pickup("thing1")}}}},
      {"zsfvdcopy2_1857",
       {{2, {stepOn(kStepMs)}}, {3, {stepOn(kStepMs)}}, {4, {pickup("thing1")}}}},
      // The cupboard door of item 6 on "zoom13".
      {"gviuvp_copy11_1872",
       {{2, {stepOn(kStepMs)}}, {3, {stepOn(kStepMs)}}, {4, {pickup("thing2")}}}},
      // The hole in the board on "zoom18", and its copies on "bg1" and "zoom19".
      {"vgsdgcopy2_1869", {{2, {stepOn(kSlowStepMs)}}, {3, {pickup("thing8")}}}},
      {"dfvscopy3_1866", {{2, {stepOn(kSlowStepMs)}}, {3, {picture("thing8")}}}},
      // The home door on "zoom9": item 6 and the way to "zoom12".
      {"vgbfdcopy5_1913", {{2, {pickup("thing6"), control("zss9", {view("zoom12")})}}}},
      // The containers of items 3, 5 and 10.
      {"adsagtcopy2_2002", {{2, {pickup("thing3")}}}},
      {"gviuvp_copy10_1875", {{2, {pickup("thing5"), toState("pu", 2)}}}},
      {"adsgadagcopy2_1983", {{2, {pickup("thing10")}}}},
      // The panels of items 3 and 2, and the box inside the first.
      {"sdrfsgcopy2_1975",
       {{1, {control("oh", {setFlag("open6"), hide("oh"), toState("gh", 2)})}}}},
      {"xdgfdfjcopy2_1977", {{2, {pickup("thing9")}}}},
      {"qwearcopy2_1965", {{1, {control("oh1", {setFlag("open7"), toState("gh1", 2)})}}}},
      // The exit door pair: the close-up on "zoom20" steps and goes back to "zoom19", whose door
      // ends the level.
      {"nmnmncopy6_2015",
       {{2, {stepOn(kSlowStepMs)}}, {3, {after(kSlowStepMs, {view("zoom19")})}}}},
      {"nmnmncopy5_1917", {{4, {completion()}}}},
  };
}

}  // namespace levels::level3
