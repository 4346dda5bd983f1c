// Level four's two dial puzzles.
#include "levels/level4/level4.h"

namespace levels::level4 {

using namespace template_b;

std::vector<DialSetup> dials() {
  return {
      // The box of item 1 on "zoom22", once the picture of "zoom21" has been seen.
      {.className = "solution1",
       .view = "zoom23",
       .stem = "s",
       .states = 11,
       .solutions = {{6, 2, 5, 4}},
       .needs = {"cl1"},
       .onSolved = {setFlag("open1"), view("zoom22")}},
      // The cup of item 3 on "zoom10", once item 11 has marked the map; the map is then spent.
      {.className = "solution2",
       .view = "zoom11",
       .stem = "n",
       .states = 11,
       .solutions = {{3, 8, 2}},
       .needs = {"use3"},
       .onSolved = {setFlag("open2"), removeClue("freefun1"), view("zoom10")}},
  };
}

}  // namespace levels::level4
