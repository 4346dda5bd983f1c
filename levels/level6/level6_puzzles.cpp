// Level six's six dial puzzles.
#include "levels/level6/level6.h"

namespace levels::level6 {

using namespace template_b;

std::vector<DialSetup> dials() {
  return {
      // The box in the cupboard, once item 1's clue has been revealed; item 1 is then spent.
      {"sol1",
       "zoom3",
       "s",
       10,
       {{6, 4, 9}},
       {"open8"},
       {setFlag("open1"), removeClue("freefun2"), view("zoom1")}},
      // The fuse board, once the rug, the stool and the cupboard's handle have been seen to.
      {"sol2",
       "zoom8",
       "n",
       3,
       {{3, 2, 1}},
       {"open10", "cl2", "open9"},
       {setFlag("open2"), view("zoom6")}},
      // The box in the table, once item 2's clue has been revealed; item 2 is then spent.
      {"sol3",
       "zoom12",
       "a",
       26,
       {{21, 19, 6, 6}},
       {"open7"},
       {setFlag("open3"), removeClue("freefun1"), view("zoom11")}},
      // The left door of the chest, once all four weights of item 3 are on the scale.
      {"sol4", "zoom14", "n", 10, {{3, 6, 9, 5}}, {"use4"}, {setFlag("open4"), view("zoom13")}},
      // The right door of the chest, once the far wall has been seen.
      {"sol5", "zoom15", "n", 3, {{2, 3, 1}}, {"cl5"}, {setFlag("open5"), view("zoom13")}},
      // The wooden box, once all four lamps are lit.
      {"sol6",
       "zoom19",
       "n",
       10,
       {{5, 3, 9, 5}},
       {"open12", "open13", "open14", "open15"},
       {setFlag("open6"), view("zoom18")}},
  };
}

}  // namespace levels::level6
