#pragma once
// Level 1's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level1Clues() {
  return {
      .puzzles =
          {
              // The note behind the picture: its visit also lets the dial open.
              {"puz1", "s18", "clue_txt", "3 . 3 . 2"},
              // Item 15's panel: the toggles to flip, in their order.
              {"mirror", "panel3_mc", "hint_txt", "1 . 3 . 5 . 7"},
          },
      .places = {},
  };
}

}  // namespace clues
