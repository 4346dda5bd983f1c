// Level one's puzzles: the dial of "s24" and the mirror of "s9".
#include "levels/level1/level1.h"

namespace levels::level1 {

// class, pieces, states, targets, preconditions, solved flag, items removed, return view
std::vector<ta::DialSetup> dials() {
  return {{.className = "puz1",
           .pieces = 3,
           .states = 4,
           .solution = {3, 3, 2},
           .needs = {"ph18"},
           .solvedFlag = "ph19",
           .removes = {},
           .returnView = "s19"}};
}

ta::MirrorSetup mirror() {
  return {.className = "r4_1761",
          .toggles = 8,
          .steps = {{1, "ph7"}, {3, "ph8"}, {5, "ph9"}, {7, "ph10"}},
          .needs = {"h15"},
          .solvedFlag = "ph11",
          .removes = 15,
          .openState = 3,
          .pickup = "object16"};
}

}  // namespace levels::level1
