// Level three's four dial puzzles.
#include "levels/level3/level3.h"

namespace levels::level3 {

using namespace template_b;

std::vector<DialSetup> dials() {
  return {
      {"slou1", "zoom4", "s", 10, {{7, 4, 2}}, {"open1"}, {setFlag("open2"), view("zoom3")}},
      {"slou2",
       "zoom10",
       "n",
       6,
       {{3, 2, 4}},
       {"th1"},
       {setFlag("open3"), removeClue("freefun1"), view("zoom9")}},
      {"slou3",
       "zoom8",
       "a",
       9,
       {{1, 2, 3, 4, 5, 6, 7, 8, 9}},
       {},
       {setFlag("open4"), view("zoom7")}},
      {"slou4",
       "zoom16",
       "d",
       9,
       {{8, 8, 4, 6}},
       {"open7"},
       {setFlag("open5"), removeClue("freefun2"), view("zoom15")}},
  };
}

}  // namespace levels::level3
