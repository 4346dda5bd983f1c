// Level eight's views: each close-up's parent, its targets and the clips its script restores
// from the flags, in order; where several restores of one clip hold, the last wins.
#include <string>

#include "levels/level8/level8.h"

namespace levels::level8 {

using namespace template_b;

namespace {

// The notice board: a state per paper up, then open once the tiles are in order.
std::vector<Action> board() {
  std::vector<Action> out;
  for (int k = 1; k <= 4; ++k) out.push_back(toState("board", k + 1, {numbered("ph", k)}));
  out.push_back(toState("board", 6, {"open1"}));
  return out;
}

ViewTable mainView() {
  std::vector<Action> s = {pickup("thing2")};
  append(s, board());
  for (int k = 1; k <= 4; ++k) s.push_back(hide(numbered("paper", k), {numbered("tk", k)}));
  append(s, {toState("draw1", 2, {"open4"}), toState("clock2", 2, {"open6"}),
             toState("draw2", 2, {"open7"}), toState("draw3", 2, {"open9"})});
  return {"bg1", "", s};
}

// A close-up that only shows a picture.
ViewTable picture(const char* label, const char* parent) {
  return {label, parent, {}};
}

// The close-up of one paper.
ViewTable paperView(int k) {
  return {numbered("zoom", k + 7), "bg1", {countedPickup(numbered("paper", k), 1)}};
}

// The notice board up close: its target, then the board as the flags have it.
ViewTable boardView() {
  std::vector<Action> s = {target("board.hitstobj1")};
  append(s, board());
  return {"zoom12", "bg1", s};
}

}  // namespace

std::vector<ViewTable> views() {
  return {
      mainView(),
      {"zoom1",
       "bg1",
       {target("stage1.hitstobj2"), toState("stage1", 2, {"use2"}), toState("stage1", 3, {"open2"}),
        toState("stage1", 5, {"open3"})}},
      picture("zoom2", "zoom1"),
      {"zoom3",
       "bg1",
       {target("stage2.hitstobj4"), toState("stage2", 2, {"use4"}),
        toState("stage2", 5, {"open5"})}},
      picture("zoom4", "zoom3"),
      picture("zoom5", "zoom3"),
      {"zoom6",
       "bg1",
       {toState("stage3", 2, {"open15"}), toState("stage3", 11, {"open21"}),
        toState("stage3", 20, {"open22"}), toState("stage3", 30, {"open23"}),
        toState("stage3", 41, {"open25"})}},
      picture("zoom7", "zoom6"),
      paperView(1),
      paperView(2),
      paperView(3),
      paperView(4),
      boardView(),
      {"zoom13", "bg1", {toState("draw1", 2, {"open4"})}},
      picture("zoom14", "bg1"),
      {"zoom15", "bg1", {toState("clock2", 2, {"open6"})}},
      {"zoom16", "bg1", {toState("draw2", 2, {"open7"})}},
      picture("zoom17", "bg1"),
      {"zoom18",
       "bg1",
       {toState("draw3", 2, {"open9"}), hide("paper2", {"tk2"}), toState("draw1", 2, {"open4"})}},
      picture("zoom19", "bg1"),
      {"zoom20",
       "bg1",
       {toState("escapedoor", 4, {"open10"}), hide("paper3", {"tk3"}), hide("paper1", {"tk1"})}},
      {"zoom21", "bg1", {target("door.hitstobj5")}},
  };
}

}  // namespace levels::level8
