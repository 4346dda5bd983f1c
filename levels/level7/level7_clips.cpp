// The state scripts of level seven's placed clips, by library symbol. Paths are below the clip;
// the bar icons, the blocker and the clips of other views are reached through the scene.
#include <string>

#include "levels/level7/ball_clips.h"
#include "levels/level7/level7.h"

namespace levels::level7 {

using namespace template_b;

namespace {

constexpr int kStepMs = 400;  // every step of a stepping clip, every key turn

Action iconTo(int item, int state) {
  return onScene({toState(numbered("storagedevice.stobj", item), state)});
}

// A clip that steps from state 2 to `last` behind the blocker, whose last state hides it and
// offers `atLast`.
ClipScript stepping(const char* symbol, int last, std::vector<Action> atLast) {
  ClipScript c{symbol, {{2, {blocker(true), stepOn(kStepMs)}}}};
  for (int s = 3; s < last; ++s) c.states.push_back({s, {stepOn(kStepMs)}});
  atLast.insert(atLast.begin(), blocker(false));
  c.states.push_back({last, atLast});
  return c;
}

// A panel content whose button shows its item changed.
ClipScript panelContent(const char* symbol, const char* button, int item,
                        std::vector<Action> more = {}) {
  std::vector<Action> open = {iconTo(item, 2)};
  open.insert(open.end(), more.begin(), more.end());
  return {symbol, {{1, {control(button, {toState("", 2)})}}, {2, open}}};
}

// Key K holds target hitstobj K+4. Its turn ends on the scene, 400 ms on, even when its view
// has been left: the key of the view shown then turns, and item 11 comes back until every key
// has had it. key1 turned sets open25.
ClipScript key(const char* symbol, int k) {
  Conditions allDone;
  for (int n = 1; n <= 15; ++n) allDone.push_back(numbered("br", n));
  std::vector<Action> end = {toState(numbered("key", k), 3), show("storagedevice.stobj11"),
                             hide("storagedevice.stobj11", allDone)};
  if (k == 1) end.push_back(setFlag("open25"));
  ClipScript c{symbol, {{1, {target(numbered("hitstobj", k + 4))}}, {2, {later(kStepMs, end)}}}};
  if (k == 1) c.states.push_back({3, {setFlag("open25")}});
  return c;
}

// The stage up close: item 9 runs it to its clues, the red puzzle to the ball counter, the
// counter to its run back to the main view.
ClipScript closeUpStage() {
  ClipScript c{"SEG_2356", {{2, {blocker(true), stepOn(kStepMs)}}}};
  for (int s = 3; s <= 6; ++s) c.states.push_back({s, {stepOn(kStepMs)}});
  std::vector<Action> clues = {blocker(false), setFlag("open6")};
  for (int k = 1; k <= 4; ++k)
    clues.push_back(control(numbered("a", k), {view(numbered("zoom", k + 2))}));
  c.states.push_back({7, clues});
  c.states.push_back({8, {control("da", {view("zoom7")})}});
  c.states.push_back({9, {blocker(false), control("fb", {toState("", 10)})}});
  c.states.push_back({10, {blocker(true), stepOn(kStepMs)}});
  for (int s = 11; s <= 17; ++s) c.states.push_back({s, {stepOn(kStepMs)}});
  c.states.push_back({18, {setFlag("open23"), after(kStepMs, {view("bg1")})}});
  return c;
}

}  // namespace

std::vector<ClipScript> clips() {
  std::vector<ClipScript> out = {
      stepping("srg_2210", 5, {pickup("thing2"), pickup("thing3")}),
      stepping("kesgfsv_2222", 4, {pickup("thing5")}),
      {"RTDGFG_2228", {{1, {control("aa", {view("zoom13")})}}, {2, {pickup("thing9")}}}},
      // The stage of the main view: opened by the lamps; after the counter's run it steps on to
      // its way behind the stage by itself.
      {"drtgdbf_2251",
       {{2, {control("ae", {view("zoom1")}), control("bd", {view("zoom10")}), picture("thing4")}},
        {3, {picture("thing4")}},
        {4, {stepOn(kStepMs)}},
        {5,
         {blocker(false), setFlag("open24"), control("fd", {view("zoom14")}),
          picture("thing11")}}}},
      closeUpStage(),
      // The panel contents.
      panelContent("ghkjhkjh_2333", "ab", 3, {pickup("thing6")}),
      [] {
        ClipScript ball = stepping("ghkjkghj_2337", 4, {iconTo(2, 4), pickup("thing7")});
        ball.states.insert(ball.states.begin(), {1, {target("hitstobj3")}});
        return ball;
      }(),
      {"gfjhgj_2341", {{2, {iconTo(5, 2), pickup("thing8")}}}},
      panelContent("ghkjhgkj_2349", "ab1", 6),
      panelContent("hjkljkl_2353", "ab7", 7),
      // The rack opens with the red puzzle and offers the balls not yet taken.
      [] {
        std::vector<Action> balls;
        for (int k = 1; k <= 15; ++k) balls.push_back(countedPickup(numbered("ball", k), 1));
        return ClipScript{"RTFSEWAF_2233", {{1, {control("bc", {view("zoom17")})}}, {2, balls}}};
      }(),
      // The counter complete: the blocker stays until the stage up close hides it.
      {"xcfzdrvb_2364",
       {{16, {blocker(true), setFlag("open22"), after(kStepMs, {view("zoom1")})}}}},
      // The coloured balls in their solved order, and item 12.
      [] {
        std::vector<Action> solved = {pickup("thing12")};
        for (std::size_t k = 0; k < kSolvedColours.size(); ++k)
          solved.push_back(toState(numbered("g", static_cast<int>(k) + 1), kSolvedColours[k]));
        return ClipScript{"KGRTAS_2257", {{2, solved}}};
      }(),
      // The exit: the door up close opens, then the exit view ends the level.
      {"ghjghjhg_2375",
       {{2, {blocker(true), stepOn(kStepMs)}},
        {3, {setFlag("open21"), after(kStepMs, {view("zoom21")})}}}},
      {"ksrtdg_2214", {{1, {control("ce", {view("zoom22")})}}, {4, {completion()}}}},
  };
  const char* keys[15] = {"RDFG_2262",    "MZ_2264",        "MNSzf_2266",      "HZFXVB_2268",
                          "SEFDV_2270",   "CFGDRRSFV_2272", "CRawefdV_2273",   "DFGDSEWaD_2274",
                          "JGFTRF_2275",  "SDaeasdc_2276",  "ZXFDaswsdC_2277", "BHDSRSEF_2278",
                          "AWSDFXC_2279", "DFqc_2280",      "MNHFRRA__2281"};
  for (int k = 1; k <= 15; ++k) out.push_back(key(keys[k - 1], k));
  return out;
}

}  // namespace levels::level7
