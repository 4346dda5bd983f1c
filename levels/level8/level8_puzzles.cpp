// Level eight's three dial puzzles, each the lock of a drawer.
#include "levels/level8/level8.h"

namespace levels::level8 {

using namespace template_b;

std::vector<DialSetup> dials() {
  return {
      // The first drawer, once the shelf stage has shown its clue.
      {"draw1puz",
       "zoom14",
       "g",
       11,
       {{10, 5, 6, 7}},
       {"open3"},
       {setFlag("open4"), view("zoom13")}},
      // The second drawer, once the timing game is won.
      {"draw2puz",
       "zoom17",
       "g",
       11,
       {{4, 7, 2, 2}},
       {"open25"},
       {setFlag("open7"), view("zoom16")}},
      // The third drawer, once item 8's panel has been opened; item 8 is then spent.
      {"draw3puz",
       "zoom19",
       "g",
       3,
       {{3, 2, 1}},
       {"open8"},
       {setFlag("open9"), removeClue("freefun2"), view("zoom18")}},
  };
}

}  // namespace levels::level8
