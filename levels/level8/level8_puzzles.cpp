// Level eight's three dial puzzles, each the lock of a drawer.
#include "levels/level8/level8.h"

namespace levels::level8 {

using namespace template_b;

std::vector<DialSetup> dials() {
  return {
      // The first drawer, once the shelf stage has shown its clue.
      {.className = "draw1puz",
       .view = "zoom14",
       .stem = "g",
       .states = 11,
       .solutions = {{10, 5, 6, 7}},
       .needs = {"open3"},
       .onSolved = {setFlag("open4"), view("zoom13")}},
      // The second drawer, once the timing game is won.
      {.className = "draw2puz",
       .view = "zoom17",
       .stem = "g",
       .states = 11,
       .solutions = {{4, 7, 2, 2}},
       .needs = {"open25"},
       .onSolved = {setFlag("open7"), view("zoom16")}},
      // The third drawer, once item 8's panel has been opened; item 8 is then spent.
      {.className = "draw3puz",
       .view = "zoom19",
       .stem = "g",
       .states = 3,
       .solutions = {{3, 2, 1}},
       .needs = {"open8"},
       .onSolved = {setFlag("open9"), removeClue("freefun2"), view("zoom18")}},
  };
}

}  // namespace levels::level8
