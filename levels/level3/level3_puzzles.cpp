// Level three's four dial puzzles.
#include "levels/level3/level3.h"

namespace levels::level3 {

using namespace template_b;

std::vector<DialSetup> dials() {
  return {
      {.className = "slou1",
       .view = "zoom4",
       .stem = "s",
       .states = 10,
       .solutions = {{7, 4, 2}},
       .needs = {"open1"},
       .onSolved = {setFlag("open2"), view("zoom3")}},
      {.className = "slou2",
       .view = "zoom10",
       .stem = "n",
       .states = 6,
       .solutions = {{3, 2, 4}},
       .needs = {"th1"},
       .onSolved = {setFlag("open3"), removeClue("freefun1"), view("zoom9")}},
      {.className = "slou3",
       .view = "zoom8",
       .stem = "a",
       .states = 9,
       .solutions = {{1, 2, 3, 4, 5, 6, 7, 8, 9}},
       .needs = {},
       .onSolved = {setFlag("open4"), view("zoom7")}},
      {.className = "slou4",
       .view = "zoom16",
       .stem = "d",
       .states = 9,
       .solutions = {{8, 8, 4, 6}},
       .needs = {"open7"},
       .onSolved = {setFlag("open5"), removeClue("freefun2"), view("zoom15")}},
  };
}

}  // namespace levels::level3
