// The state scripts of level eight's table clips, by library symbol. Paths are below the clip;
// the bar's icons are reached through the scene.
#include <string>

#include "levels/level8/level8.h"

namespace levels::level8 {

using namespace template_b;

namespace {

constexpr int kStepMs = 400;

// A drawer locked by a dial puzzle: its button leads to the lock, and open it offers its item.
ClipScript drawer(const char* symbol, const char* button, const char* lock,
                  const char* pickupName) {
  return {symbol, {{1, {control(button, {view(lock)})}}, {2, {pickup(pickupName)}}}};
}

// Item n's bar icon to a state of its own.
Action iconTo(int item, int state) {
  return onScene({toState("storagedevice.stobj" + std::to_string(item), state)});
}

// The first drawer open: its dials as the lock was set, and item 4.
std::vector<Action> firstDrawerOpen() {
  const int set[] = {10, 5, 6, 7};
  std::vector<Action> out;
  for (int k = 0; k < 4; ++k)
    out.push_back(toState("g" + std::to_string(k + 1), set[k], {"open4"}));
  out.push_back(pickup("thing4"));
  return out;
}

}  // namespace

std::vector<ClipScript> clips() {
  return {
      // The shelf stage: item 3 brings it out, aa and aa1 step it, aa3 shows what lies behind.
      {"sgf_2152",
       {{2, {control("aa", {toState("", 3)})}},
        {3, {setFlag("open2"), control("aa1", {toState("", 4)})}},
        {4, {stepOn(kStepMs)}},
        {5, {setFlag("open3"), control("aa3", {view("zoom2")})}}}},
      // The desk stage: item 5, then ab4 and two steps.
      {"bfgtsrdgv_2158",
       {{2, {control("ab4", {toState("", 3)})}},
        {3, {blocker(true), stepOn(kStepMs)}},
        {4, {stepOn(kStepMs)}},
        {5,
         {setFlag("open5"), blocker(false), control("ba", {view("zoom4")}),
          control("ba1", {view("zoom5")})}}}},
      {"se_2185", {{1, {control("ab", {view("zoom14")})}}, {2, firstDrawerOpen()}}},
      {"fgjhgjhj_2041", {{2, firstDrawerOpen()}}},
      {"rdg_2023", {{2, {pickup("thing6")}}}},
      drawer("kf_2071", "bd1", "zoom17", "thing7"),
      drawer("jsdf_2078", "bf", "zoom19", "thing9"),
      // The stick in item 2's panel: item 4 on its target, four steps, then item 5.
      {"ghjhjgvfd_2148",
       {{1, {target("hitstobj3")}},
        {2, {blocker(true), stepOn(kStepMs)}},
        {3, {stepOn(kStepMs)}},
        {4, {stepOn(kStepMs)}},
        {5, {stepOn(kStepMs)}},
        {6, {blocker(false), iconTo(2, 6), pickup("thing5")}}}},
      {"ghjgh_2145", {{1, {pickup("thing8")}}}},
      // Item 8 and item 6 up close: a button changes the item, and its icon with it.
      {"ghjh_2141", {{1, {control("be", {toState("", 2)})}}, {2, {iconTo(8, 2)}}}},
      {"fgjhgjhjh_2138", {{1, {pickup("thing10")}}}},
      {"fghjg_2136", {{1, {control("fg", {toState("", 2)})}}, {2, {iconTo(6, 2)}}}},
      // The notice board: a state per paper up, then the tile puzzle's win opens it.
      {"dfh_2183",
       {{2, {setFlag("ph1")}},
        {3, {setFlag("ph2")}},
        {4, {setFlag("ph3")}},
        {5, {setFlag("ph4")}},
        {6, {pickup("thing3")}}}},
      // The door up close: item 10 opens it behind the blocker, which stays to the end; the
      // door from afar then ends the game.
      {"jklkjlk_2205",
       {{2, {blocker(true), stepOn(kStepMs)}},
        {3, {setFlag("open10"), after(kStepMs, {view("zoom20")})}}}},
      {"asefv_2021", {{1, {control("fr", {view("zoom21")})}}, {4, {completion()}}}},
  };
}

}  // namespace levels::level8
