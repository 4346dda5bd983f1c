// Level five's two dial puzzles.
#include "levels/level5/level5.h"

namespace levels::level5 {

using namespace template_b;

std::vector<DialSetup> dials() {
  return {
      // The five-dial lock on "zoom19", once the note of item 2 has been read; it opens its own
      // container of item 10 and the view stays.
      {.className = "solv1",
       .view = "zoom19",
       .stem = "s",
       .states = 5,
       .solutions = {{1, 2, 3, 4, 5}},
       .needs = {"open1"},
       .onSolved = {setFlag("open5"), removeClue("freefun2"), toState("loc", 2)}},
      // The cupboard lock on "zoom5", once the switch has lit the three lamps.
      {.className = "solv2",
       .view = "zoom5",
       .stem = "n",
       .states = 11,
       .solutions = {{2, 6, 2}},
       .needs = {"open4"},
       .onSolved = {setFlag("open6"), view("zoom4")}},
  };
}

}  // namespace levels::level5
