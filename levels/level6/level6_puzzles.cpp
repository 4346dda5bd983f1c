// Level six's six dial puzzles.
#include "levels/level6/level6.h"

namespace levels::level6 {

using namespace template_b;

std::vector<DialSetup> dials() {
  return {
      // The box in the cupboard, once item 1's clue has been revealed; item 1 is then spent.
      {.className = "sol1",
       .view = "zoom3",
       .stem = "s",
       .states = 10,
       .solutions = {{6, 4, 9}},
       .needs = {"open8"},
       .onSolved = {setFlag("open1"), removeClue("freefun2"), view("zoom1")}},
      // The fuse board, once the rug, the stool and the cupboard's handle have been seen to.
      {.className = "sol2",
       .view = "zoom8",
       .stem = "n",
       .states = 3,
       .solutions = {{3, 2, 1}},
       .needs = {"open10", "cl2", "open9"},
       .onSolved = {setFlag("open2"), view("zoom6")}},
      // The box in the table, once item 2's clue has been revealed; item 2 is then spent.
      {.className = "sol3",
       .view = "zoom12",
       .stem = "a",
       .states = 26,
       .solutions = {{21, 19, 6, 6}},
       .needs = {"open7"},
       .onSolved = {setFlag("open3"), removeClue("freefun1"), view("zoom11")}},
      // The left door of the chest, once all four weights of item 3 are on the scale.
      {.className = "sol4",
       .view = "zoom14",
       .stem = "n",
       .states = 10,
       .solutions = {{3, 6, 9, 5}},
       .needs = {"use4"},
       .onSolved = {setFlag("open4"), view("zoom13")}},
      // The right door of the chest, once the far wall has been seen.
      {.className = "sol5",
       .view = "zoom15",
       .stem = "n",
       .states = 3,
       .solutions = {{2, 3, 1}},
       .needs = {"cl5"},
       .onSolved = {setFlag("open5"), view("zoom13")}},
      // The wooden box, once all four lamps are lit.
      {.className = "sol6",
       .view = "zoom19",
       .stem = "n",
       .states = 10,
       .solutions = {{5, 3, 9, 5}},
       .needs = {"open12", "open13", "open14", "open15"},
       .onSolved = {setFlag("open6"), view("zoom18")}},
  };
}

}  // namespace levels::level6
