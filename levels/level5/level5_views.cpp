// Level five's views: each close-up's parent, its controls and the clips its script restores
// from the flags, in order.
#include <string>

#include "levels/level5/level5.h"

namespace levels::level5 {

using namespace template_b;

namespace {

// The dial board's copy showing the five-dial lock solved: its dials 2 to 5 at their numbers.
std::vector<Action> boardDials() {
  std::vector<Action> out;
  for (int k = 2; k <= 5; ++k) out.push_back(toState("board.s" + std::to_string(k), k, {"open5"}));
  return out;
}

ViewTable mainView() {
  std::vector<Action> s = {toState("li1", 2, {"open4"}),   toState("li2", 2, {"open4"}),
                           toState("li3", 2, {"open4"}),   toState("sw", 2, {"open4"}),
                           toState("board", 2, {"open4"}), picture("thing8")};
  append(s, boardDials());
  append(s, {toState("board.loc", 2, {"open5"}), toState("cub.cu1", 2, {"open6"}),
             toState("cub.cu2", 4, {"use2"}), toState("soba", 5, {"use1"}), picture("soba.thing1"),
             toState("place", 4, {"use3"}), toState("cub.gl", 5, {"use5"})});
  return {"bg1", "", s};
}

// The five-dial lock, solved before: the arrangement and the open container of item 10.
ViewTable lockView() {
  std::vector<Action> s;
  for (int k = 2; k <= 5; ++k) s.push_back(toState("puzz.s" + std::to_string(k), k, {"open5"}));
  s.push_back(toState("puzz.loc", 2, {"open5"}));
  return {"zoom19", "bg1", s};
}

ViewTable exitWall() {
  std::vector<Action> s = {control("zss6", {view("zoom21")})};
  append(s, boardDials());
  append(s, {toState("cub.cu1", 2, {"open6"}), toState("cub.cu2", 4, {"use2"}),
             toState("cub.gl", 5, {"use5"}), hide("zss6", {"use6"}), hide("back_btn", {"use6"}),
             toState("fdoor", 4, {"use6"})});
  return {"zoom20", "bg1", s};
}

}  // namespace

std::vector<ViewTable> views() {
  return {
      mainView(),
      // The switch lights the room and stays where it is.
      {"zoom1",
       "bg1",
       {control("oph", {setFlag("open4"), toState("sw", 2)}), toState("sw", 2, {"open4"})}},
      {"zoom3", "bg1", {toState("board", 2, {"open4"}), toState("cub.cu2", 4, {"use2"})}},
      {"zoom4",
       "bg1",
       {control("zss1", {view("zoom5")}), hide("zss1", {"open6"}), toState("cub.cu1", 2, {"open6"}),
        toState("cub.cu2", 4, {"use2"})}},
      {"zoom5", "zoom4", {}},
      // Item 1 can be taken from the sofa before item 5 has opened it.
      {"zoom9", "bg1", {pickup("soba.thing1"), picture("thing8"), toState("soba", 5, {"use1"})}},
      {"zoom10", "zoom9", {pickup("thing7")}},
      {"zoom11", "bg1", {toState("place", 4, {"use3"})}},
      {"zoom12", "bg1", {pickup("thing8")}},
      {"zoom14", "zoom4", {pickup("thing9")}},
      {"zoom16", "bg1", {toState("gla.gl", 5, {"use5"})}},
      lockView(),
      exitWall(),
      {"zoom21", "zoom20", {target("hitstobj6")}},
  };
}

}  // namespace levels::level5
