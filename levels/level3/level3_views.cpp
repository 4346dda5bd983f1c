// Level three's views: each close-up's parent, its controls and the clips its script restores
// from the flags, in order.
#include "levels/level3/level3.h"

namespace levels::level3 {

using namespace template_b;

// A clip that appears in several views needs its rule in each of them: open2 opens the cupboard on
// "bg1", "zoom3" and "zoom19". The states given here are the final ones, not those an item use
// starts with. Item 10 puts the chair in state 2, from where its script steps on to 6; a later
// entry with use1 set goes straight to 6 and skips the steps.
std::vector<ViewTable> views() {
  // Controls and targets come before the rules that hide them. On "zoom3", zss1 leads to the dial
  // on "zoom4" and is hidden once that dial's open2 is set. The exit runs through two views: item
  // 8 on "zoom20" sets use6 and starts the door, whose script returns to "zoom19". There use6
  // hides both ways out and puts fdoor in state 4, which completes the level.
  return {
      {"bg1",
       "",
       {toState("win", 2, {"open1"}), toState("cub.cu1", 2, {"open2"}),
        toState("home.door.c1", 3, {"open3"}), toState("home.door.c2", 2, {"open3"}),
        toState("home.door.c3", 4, {"open3"}), toState("home.door.door1", 2, {"open3"}),
        toState("cub1.cu2", 2, {"open4"}), toState("cub.cu3", 2, {"open5"}),
        toState("chair", 6, {"use1"}), toState("cub.cu4", 4, {"use2"}),
        alphaTo("home.door.len", 1, {"use3"}), toState("cub1.cu5", 4, {"use4"}),
        toState("board.hole", 3, {"use5"})}},
      // The window's latch: it opens the window and goes back to it.
      {"zoom1", "zoom2", {control("oh", {setFlag("open1"), view("zoom2")})}},
      {"zoom2",
       "bg1",
       {control("zss6", {view("zoom1")}), hide("zss6", {"open1"}), toState("win", 2, {"open1"})}},
      {"zoom3",
       "bg1",
       {control("zss1", {view("zoom4")}), hide("zss1", {"open2"}), toState("cub.cu1", 2, {"open2"}),
        toState("cub.cu4", 4, {"use2"})}},
      {"zoom4", "zoom3", {}},
      {"zoom5", "bg1", {toState("chair", 6, {"use1"})}},
      {"zoom6", "bg1", {toState("cub4.cu4", 4, {"use2"})}},
      {"zoom7",
       "bg1",
       {control("zss2", {view("zoom8")}), hide("zss2", {"open4"}),
        toState("cub1.cu2", 2, {"open4"})}},
      {"zoom8", "zoom7", {}},
      {"zoom9",
       "bg1",
       {target("hitstobj3"), control("zss3", {view("zoom10")}), hide("zss3", {"open3"}),
        toState("home.c1", 3, {"open3"}), toState("home.c2", 2, {"open3"}),
        toState("home.c3", 4, {"open3"}), toState("home.door", 2, {"open3"}),
        hide("hitstobj3", {"use3"}), alphaTo("len", 1, {"use3"})}},
      {"zoom10", "zoom9", {}},
      {"zoom12", "zoom9", {pickup("thing6")}},
      {"zoom13",
       "bg1",
       {target("hitstobj4"), hide("hitstobj4", {"use4"}), toState("cub5.cu5", 4, {"use4"})}},
      {"zoom15",
       "bg1",
       {control("zss4", {view("zoom16")}), hide("zss4", {"open5"}),
        toState("cub2.cu3", 2, {"open5"})}},
      {"zoom16", "zoom15", {}},
      {"zoom18",
       "bg1",
       {target("hitstobj5"), hide("hitstobj5", {"use5"}), toState("board.hole", 3, {"use5"})}},
      // The exit wall: copies of the room's clips, and the door that ends the level once item 8
      // has opened it.
      {"zoom19",
       "bg1",
       {control("zss5", {view("zoom20")}), toState("win", 2, {"open1"}),
        toState("cub.cu1", 2, {"open2"}), toState("home.door.door1", 2, {"open3"}),
        toState("cub1.cu2", 2, {"open4"}), toState("cub.cu3", 2, {"open5"}),
        toState("cub.cu4", 4, {"use2"}), alphaTo("home.door.len", 1, {"use3"}),
        toState("cub1.cu5", 4, {"use4"}), toState("board.hole", 3, {"use5"}),
        hide("back_btn", {"use6"}), hide("zss5", {"use6"}), toState("fdoor", 4, {"use6"})}},
      {"zoom20", "zoom19", {target("hitstobj6")}},
  };
}

}  // namespace levels::level3
