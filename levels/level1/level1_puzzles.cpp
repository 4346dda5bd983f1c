// Level one's puzzles: the dial of "s24" and the mirror of "s9".
#include "levels/level1/level1.h"

namespace levels::level1 {

// class, pieces, states, targets, preconditions, solved flag, items removed, return view
std::vector<ta::DialSetup> dials() {
  return {{"puz1", 3, 4, {3, 3, 2}, {"ph18"}, "ph19", {}, "s19"}};
}

ta::MirrorSetup mirror() {
  return {"r4_1761", 8, {{1, "ph7"}, {3, "ph8"}, {5, "ph9"}, {7, "ph10"}}, {"h15"}, "ph11", 15, 3,
          "object16"};
}

}  // namespace levels::level1
