// Level five's two dial puzzles.
#include "levels/level5/level5.h"

namespace levels::level5 {

using namespace template_b;

std::vector<DialSetup> dials() {
  return {
      // The five-dial lock on "zoom19", once the note of item 2 has been read; it opens its own
      // container of item 10 and the view stays.
      {"solv1",
       "zoom19",
       "s",
       5,
       {{1, 2, 3, 4, 5}},
       {"open1"},
       {setFlag("open5"), removeClue("freefun2"), toState("loc", 2)}},
      // The cupboard lock on "zoom5", once the switch has lit the three lamps.
      {"solv2", "zoom5", "n", 11, {{2, 6, 2}}, {"open4"}, {setFlag("open6"), view("zoom4")}},
  };
}

}  // namespace levels::level5
