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
          },
      .places = {},
  };
}

}  // namespace clues
