// Level two's puzzles: eight dials, the dial of "s46" that takes its digits in order, and the
// keyboard of "s5".
#include "levels/level2/level2.h"

namespace levels::level2 {

// class, pieces, states, targets, preconditions, solved flag, items removed, return view
std::vector<ta::DialSetup> dials() {
  return {
      {"puzzle1", 4, 10, {4, 6, 8, 9}, {"h12"}, "ph19", {12}, "s30"},
      {"puzzle2", 4, 10, {6, 5, 2, 10}, {"ph24"}, "ph25", {}, "s17"},
      {"puzzle3", 2, 10, {3, 2}, {"ph26", "ph27"}, "ph29", {3}, "s37"},  // item 19 goes with 3
      {"puzzle4", 4, 10, {8, 2, 7, 9}, {"ph37"}, "ph38", {}, "s41"},
      {"puzzle5", 5, 11, {7, 2, 4, 3, 6}, {"ph42"}, "ph43", {16}, "s17"},
      {"puzzle6", 4, 10, {5, 2, 6, 1}, {"h36", "ph45", "ph46"}, "ph44", {36}, "s41"},
      {"puzzle7", 4, 3, {1, 3, 2, 2}, {"h28", "ph47"}, "ph48", {28}, "s17"},
      {"puzzle8", 5, 10, {3, 2, 4, 3, 4}, {"ph49"}, "ph50", {}, "s17"},
  };
}

ta::OrderedDialSetup orderedDial() {
  return {"puzzle9", 9, {5, 3, 9, 7}, "ph55", "s17"};
}

ta::KeyboardSetup keyboard() {
  // w, e, l, c, o, m, e
  return {"keyboard1", {11, 12, 28, 31, 18, 35, 12}, {"h11"}, "ph12", {11}, "s5"};
}

}  // namespace levels::level2
