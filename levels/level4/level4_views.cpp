// Level four's views: each close-up's parent, its controls and the clips its script restores
// from the flags, in order.
#include <string>

#include "levels/level4/level4.h"

namespace levels::level4 {

using namespace template_b;

namespace {

// The board's pieces placed so far, or the open board.
std::vector<Action> board() {
  std::vector<Action> out;
  // Piece k belongs to target k + 4, so f1 follows use5 and f9 follows use13. "!open7" stops these
  // rules once the board is open and shows state 3 instead.
  for (int k = 1; k <= 9; ++k)
    out.push_back(alphaTo(numbered("puz.f", k), 1, {numbered("use", k + 4), "!open7"}));
  out.push_back(toState("puz", 3, {"open7"}));
  return out;
}

// The lock panel's lit sockets and, after the eighth, the open lock.
std::vector<Action> lockPanel(bool withTarget) {
  std::vector<Action> out;
  // Socket j follows use(13 + j), from use14 for the first to use21 for the eighth.
  for (int j = 1; j <= 8; ++j)
    out.push_back(alphaTo(numbered("fn.b", j), 1, {numbered("use", 13 + j)}));
  // Only the close-up has the target; "bg1" passes false. use21 means that all eight items are in.
  if (withTarget) out.push_back(hide("hitstobj14", {"use21"}));
  out.push_back(toState("fn.lock1", 2, {"use21"}));
  return out;
}

// The window's twin: latch open, then open to item 2.
std::vector<Action> windowTwin() {
  // open3 stays set after use24, so the rule for state 4 has to come second. "zoom4" repeats the
  // pair for its own clip, "win".
  return {toState("win.wi", 3, {"open3"}), toState("win.wi", 4, {"use24"})};
}

ViewTable mainView() {
  // The main view shows loose items as pictures only; their pickups are in the close-ups.
  std::vector<Action> s = {picture("thing6"),
                           picture("thing7"),
                           picture("thing5"),
                           toState("box", 2, {"open1"}),
                           toState("num1", 2, {"open1"}),
                           toState("cup.cu1", 2, {"open2"}),
                           picture("thing12"),
                           picture("thing11")};
  append(s, windowTwin());
  // The second container is in state 2 while open with item 10 still inside, and in state 3 once
  // th10 is set; "!th10" keeps the two apart.
  append(s, {toState("cup.cu2", 2, {"open4", "!th10"}), toState("cup.cu2", 3, {"th10"}),
             picture("bed.thing19"), picture("bed.thing16"), picture("thing18"), picture("thing14"),
             picture("thing20"), picture("thing17"), picture("thing22"), picture("fn.thing15"),
             picture("thing21"), toState("stool", 8, {"use1"}), toState("table", 8, {"use2"})});
  append(s, board());
  append(s, lockPanel(false));
  s.push_back(picture("thing23"));
  return {"bg1", "", s};
}

// zss1 leads to the dial solution2 on "zoom11". Its flag open2 both hides that way and opens the
// first container.
ViewTable cupView() {
  return {"zoom10",
          "bg1",
          {control("zss1", {view("zoom11")}), pickup("thing6"), hide("zss1", {"open2"}),
           toState("cup.cu1", 2, {"open2"}), toState("cup.cu2", 2, {"open4", "!th10"}),
           toState("cup.cu2", 3, {"th10"})}};
}

ViewTable exitWall() {
  std::vector<Action> s = {control("zss7", {view("zoom28")})};
  append(s, windowTwin());
  // Item 13 on "zoom28" sets use4, and the door's script then returns here. State 4 of fdoor
  // completes the level, so both ways out are hidden with it.
  append(s, {picture("thing20"), toState("table", 8, {"use2"}), hide("zss7", {"use4"}),
             hide("back_btn", {"use4"}), toState("fdoor", 4, {"use4"})});
  return {"zoom27", "bg1", s};
}

}  // namespace

std::vector<ViewTable> views() {
  std::vector<Action> tableWall = {toState("table", 8, {"use2"})};
  append(tableWall, windowTwin());
  // The target is set up before lockPanel(true) is appended, because that list ends by hiding it
  // again under use21.
  std::vector<Action> lockWall = {pickup("thing12"), pickup("fn.thing15"), target("hitstobj14")};
  append(lockWall, lockPanel(true));
  // "zoom8" uses the same board() list as "bg1", so the pieces match in both. The dial views
  // "zoom11" and "zoom23" have nothing to restore.
  return {
      mainView(),
      {"zoom1", "bg1", {pickup("thing19"), pickup("thing16")}},
      {"zoom2", "bg1", {pickup("thing18")}},
      {"zoom3", "bg1", {pickup("thing14")}},
      {"zoom4",
       "bg1",
       {pickup("thing20"), toState("win", 3, {"open3"}), toState("win", 4, {"use24"})}},
      {"zoom5", "bg1", {pickup("thing17")}},
      {"zoom6", "bg1", {pickup("thing22")}},
      {"zoom8", "bg1", board()},
      cupView(),
      {"zoom11", "zoom10", {}},
      {"zoom13", "bg1", {toState("stool", 8, {"use1"})}},
      {"zoom15", "bg1", {pickup("thing7")}},
      {"zoom16", "bg1", {pickup("thing5")}},
      {"zoom17", "bg1", {pickup("thing8")}},
      {"zoom19", "bg1", lockWall},
      {"zoom20", "bg1", tableWall},
      // The picture on the wall behind the table: seen, it gives solution1 its meaning.
      {"zoom21", "zoom20", {setFlag("cl1")}},
      {"zoom22",
       "bg1",
       {control("zss2", {view("zoom23")}), pickup("thing11"), pickup("thing21"), pickup("thing23"),
        hide("zss2", {"open1"}), toState("num1", 2, {"open1"}), toState("box", 2, {"open1"})}},
      {"zoom23", "zoom22", {}},
      exitWall(),
      {"zoom28", "zoom27", {target("hitstobj4")}},
  };
}

}  // namespace levels::level4
