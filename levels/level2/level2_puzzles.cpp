// Level two's puzzles: eight dials, the dial of "s46" that takes its digits in order, and the
// keyboard of "s5".
#include "levels/level2/level2.h"

namespace levels::level2 {

// class, pieces, states, targets, preconditions, solved flag, items removed, return view
std::vector<ta::DialSetup> dials() {
  return {
      {.className = "puzzle1",
       .pieces = 4,
       .states = 10,
       .solution = {4, 6, 8, 9},
       .needs = {"h12"},
       .solvedFlag = "ph19",
       .removes = {12},
       .returnView = "s30"},
      {.className = "puzzle2",
       .pieces = 4,
       .states = 10,
       .solution = {6, 5, 2, 10},
       .needs = {"ph24"},
       .solvedFlag = "ph25",
       .removes = {},
       .returnView = "s17"},
      {.className = "puzzle3",
       .pieces = 2,
       .states = 10,
       .solution = {3, 2},
       .needs = {"ph26", "ph27"},
       .solvedFlag = "ph29",
       .removes = {3},
       .returnView = "s37"},  // item 19 goes with 3
      {.className = "puzzle4",
       .pieces = 4,
       .states = 10,
       .solution = {8, 2, 7, 9},
       .needs = {"ph37"},
       .solvedFlag = "ph38",
       .removes = {},
       .returnView = "s41"},
      {.className = "puzzle5",
       .pieces = 5,
       .states = 11,
       .solution = {7, 2, 4, 3, 6},
       .needs = {"ph42"},
       .solvedFlag = "ph43",
       .removes = {16},
       .returnView = "s17"},
      {.className = "puzzle6",
       .pieces = 4,
       .states = 10,
       .solution = {5, 2, 6, 1},
       .needs = {"h36", "ph45", "ph46"},
       .solvedFlag = "ph44",
       .removes = {36},
       .returnView = "s41"},
      {.className = "puzzle7",
       .pieces = 4,
       .states = 3,
       .solution = {1, 3, 2, 2},
       .needs = {"h28", "ph47"},
       .solvedFlag = "ph48",
       .removes = {28},
       .returnView = "s17"},
      {.className = "puzzle8",
       .pieces = 5,
       .states = 10,
       .solution = {3, 2, 4, 3, 4},
       .needs = {"ph49"},
       .solvedFlag = "ph50",
       .removes = {},
       .returnView = "s17"},
  };
}

ta::OrderedDialSetup orderedDial() {
  return {.className = "puzzle9",
          .states = 9,
          .sequence = {5, 3, 9, 7},
          .solvedFlag = "ph55",
          .returnView = "s17"};
}

ta::KeyboardSetup keyboard() {
  // w, e, l, c, o, m, e
  return {.className = "keyboard1",
          .sequence = {11, 12, 28, 31, 18, 35, 12},
          .needs = {"h11"},
          .solvedFlag = "ph12",
          .removes = {11},
          .returnView = "s5"};
}

}  // namespace levels::level2
