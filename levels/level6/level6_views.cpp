// Level six's views: each close-up's parent, its controls and the clips its script restores
// from the flags, in order.
#include <string>

#include "levels/level6/level6.h"

namespace levels::level6 {

using namespace template_b;

namespace {

// The scale's weights: the highest use set wins.
std::vector<Action> scale() {
  std::vector<Action> out;
  for (int k = 1; k <= 4; ++k) out.push_back(toState("place", k + 1, {numbered("use", k)}));
  return out;
}

// The lamps whose sockets are filled come on stage; a lit one goes on to its light by itself.
std::vector<Action> lamps() {
  std::vector<Action> out;
  for (int k = 1; k <= 4; ++k)
    out.push_back(toState(numbered("lam.l", k), 2, {numbered("use", k + 8)}));
  return out;
}

ViewTable mainView() {
  std::vector<Action> s = {countedPickup("thing17", 1),
                           countedPickup("thing18", 1),
                           toState("cub.cu1", 2, {"open1"}),
                           toState("elec", 2, {"open2"}),
                           toState("cub1.cu1", 2, {"open3"}),
                           toState("cub2.c1", 2, {"open4"}),
                           toState("cub2.c2", 2, {"open5"}),
                           toState("woodbox", 2, {"open6"}),
                           picture("thing1"),
                           picture("thing2"),
                           hide("thing15", {"g15"}),
                           hide("thing16", {"g16"}),
                           toState("stool", 2, {"open9"}),
                           toState("cub1", 2, {"open10"})};
  append(s, scale());
  append(s, lamps());
  s.push_back(toState("cub2.c3", 4, {"use13"}));
  return {"bg1", "", s};
}

// The lamp board: filled sockets stay hidden, their lamps on stage.
ViewTable lampBoard() {
  const int sockets[] = {3, 6, 7, 8};
  std::vector<Action> s;
  for (int m : sockets) s.push_back(target(numbered("hitstobj", m)));
  for (int k = 1; k <= 4; ++k) {
    Conditions filled = {numbered("use", k + 8)};
    s.push_back(hide(numbered("hitstobj", sockets[k - 1]), filled));
    s.push_back(toState(numbered("lam.l", k), 2, filled));
  }
  return {"zoom9", "bg1", s};
}

ViewTable chest() {
  return {"zoom13",
          "bg1",
          {control("zss5", {view("zoom14")}), control("zss6", {view("zoom15")}),
           control("zss7", {view("zoom23")}), pickup("thing1"), countedPickup("thing15", 1),
           countedPickup("thing16", 1), hide("zss5", {"open4"}), toState("cub2.c1", 2, {"open4"}),
           hide("zss6", {"open5"}), toState("cub2.c2", 2, {"open5"}), hide("zss7", {"use13"}),
           toState("cub2.c3", 4, {"use13"})}};
}

}  // namespace

std::vector<ViewTable> views() {
  std::vector<Action> cupboard = {toState("cub1.cu1", 2, {"open3"})};
  append(cupboard, lamps());
  std::vector<Action> rug = {target("hitstobj1"), setFlag("cl2")};
  append(rug, scale());
  return {
      mainView(),
      {"zoom1",
       "bg1",
       {control("zss2", {view("zoom3")}), hide("zss2", {"open1"}), toState("cub.cu1", 2, {"open1"}),
        toState("stool", 2, {"open9"})}},
      // Entered from the stool's shortcut, in whichever view the stool stood.
      {"zoom2", "zoom1", {}},
      {"zoom3", "zoom1", {}},
      {"zoom5", "bg1", rug},
      {"zoom6",
       "bg1",
       {control("zss3", {view("zoom8")}), hide("zss3", {"open2"}), toState("elec", 2, {"open2"})}},
      {"zoom8", "zoom6", {}},
      lampBoard(),
      {"zoom10", "bg1", cupboard},
      {"zoom11",
       "bg1",
       {control("zss4", {view("zoom12")}), hide("zss4", {"open3"}),
        toState("cub1.cu1", 2, {"open3"})}},
      {"zoom12", "zoom11", {}},
      chest(),
      {"zoom14", "zoom13", {}},
      {"zoom15", "zoom13", {}},
      {"zoom17", "bg1", {pickup("thing2"), toState("woodbox", 2, {"open6"})}},
      {"zoom18",
       "bg1",
       {control("zss8", {view("zoom19")}), hide("zss8", {"open6"}),
        toState("woodbox", 2, {"open6"})}},
      {"zoom19", "zoom18", {}},
      {"zoom21", "zoom22", {target("hitstobj5")}},
      // The exit view: once item 6 has opened the door, its script ends the level.
      {"zoom22",
       "bg1",
       {control("zss10", {view("zoom21")}), toState("lamb", 2, {"open10"}),
        hide("zss10", {"use14"}), hide("back_btn", {"use14"}), toState("fd", 4, {"use14"})}},
      {"zoom23", "zoom13", {target("hitstobj4")}},
      // The far wall: seen, it gives sol5 its meaning.
      {"zoom24", "bg1", {setFlag("cl5")}},
  };
}

}  // namespace levels::level6
