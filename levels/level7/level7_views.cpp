// Level seven's views: each close-up's parent, its controls and the clips its script restores
// from the flags, in order (where several restores of one clip apply, the last wins).
#include <string>

#include "levels/level7/level7.h"

namespace levels::level7 {

using namespace template_b;

namespace {

// Every key that has had item 11 shows turned, at once.
std::vector<Action> keys() {
  std::vector<Action> out;
  for (int k = 1; k <= 15; ++k)
    out.push_back(toState(numbered("key", k), 3, {numbered("use", k + 4)}));
  return out;
}

ViewTable mainView() {
  std::vector<Action> s = {pickup("thing1"),
                           hide("hit2"),
                           toState("plusbox", 5, {"use1"}),
                           toState("box", 4, {"use2"}),
                           toState("cupboard", 2, {"open10"}),
                           toState("stage1", 2, {"open4"}),
                           toState("stage1", 3, {"open7"}),
                           toState("redbox", 2, {"open7"}),
                           toState("lighting.g2", 2, {"t1"}),
                           toState("lighting.g4", 2, {"t2"}),
                           toState("lighting.g1", 2, {"t3"}),
                           toState("lighting.g3", 2, {"t4"}),
                           toState("ball", 2, {"open20"}),
                           toState("stage1", 4, {"open23"}),
                           toState("stage1", 5, {"open24"})};
  append(s, keys());
  return {"bg1", "", s};
}

}  // namespace

std::vector<ViewTable> views() {
  std::vector<Action> counter;
  for (int t = 21; t <= 25; ++t) counter.push_back(target(numbered("short.hitstobj", t)));
  counter.push_back(call("counterRestore"));
  std::vector<Action> balls = {control("cb", {view("zoom19")}), toState("ball", 2, {"open20"})};
  append(balls, keys());
  std::vector<ViewTable> out = {
      mainView(),
      {"zoom1",
       "bg1",
       {target("stage1.hitstobj4"), toState("stage1", 7, {"use4"}), toState("stage1", 8, {"open7"}),
        toState("stage1", 9, {"open22"}), toState("stage1", 19, {"open23"})}},
      {"zoom7", "bg1", counter},
      {"zoom8", "bg1", {target("plusbox.hitstobj1"), toState("plusbox", 5, {"use1"})}},
      {"zoom10", "bg1", {pickup("thing4")}},
      {"zoom11", "bg1", {target("box.hitstobj2"), toState("box", 4, {"use2"})}},
      {"zoom12", "bg1", {toState("cupboard", 2, {"open10"})}},
      {"zoom13", "bg1", {}},
      {"zoom14", "bg1", {pickup("thing11"), toState("redbox", 2, {"open7"})}},
      {"zoom16", "bg1", {toState("redbox", 2, {"open7"})}},
      {"zoom17", "bg1", {}},
      {"zoom18", "bg1", balls},
      {"zoom19", "zoom18", keys()},
      {"zoom21", "bg1", {toState("escapedoor", 4, {"open21"})}},
      {"zoom22", "bg1", {target("door.hitstobj20")}},
  };
  // The clue close-ups of the stage up close.
  for (int k = 3; k <= 6; ++k) out.push_back({numbered("zoom", k), "zoom1", {}});
  // Views no control leads to.
  for (int k : {2, 9, 15, 20, 23}) out.push_back({numbered("zoom", k), "bg1", {}});
  return out;
}

}  // namespace levels::level7
