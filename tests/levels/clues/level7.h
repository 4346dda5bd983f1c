#pragma once
// Level 7's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level7Clues() {
  return {
      .puzzles =
          {
              // Inside item 3's box, opened before item 5's lock is met.
              {"addpuz", "panel1", "ghkjhkjh_2333.code", "3 5 3 4"},
              // The stage's fourth clue close-up: the fifteen balls in their colours and numbers.
              {"colorballpuz", "zoom6", "clue", "1 3 5 4 14 9 6 2 12 13 15 11 8 10 7"},
              // The stage's first clue close-up, opened with the red rack's lock.
              {"redpuz", "zoom3", "clue", "3 9 5 6"},
              // Inside item 7's box: opening its panel is what the cupboard's lock waits for.
              {"woodpuz", "panel5", "hjkljkl_2353.code", "4 2 1 3"},
              // Item 6's panel, once its button is pressed: the main view's four lamps after
              // each right tap, a row a tap from the top.
              {"lightpuz", "panel4", "ghkjhgkj_2349.lamps",
               "dark lit dark dark  dark lit dark lit  lit lit dark lit  lit lit lit lit"},
              // The ball counter's close-up: at each of its states an arrow over the box, or the
              // two boxes, that take the next ball.
              {.puzzle = "ball counter",
               .view = "zoom7",
               .clip = "short",
               .shows = "hitstobj21  hitstobj21  hitstobj21  hitstobj21 hitstobj22  hitstobj22  "
                        "hitstobj22  hitstobj22  hitstobj22  hitstobj23  hitstobj23  hitstobj24  "
                        "hitstobj24  hitstobj24  hitstobj25  hitstobj25",
               .stepsBy = "short",
               .atSteps = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
               .pointsAt = {"hitstobj21", "hitstobj22", "hitstobj23", "hitstobj24", "hitstobj25"}},
          },
      .places = {},
  };
}

}  // namespace clues
