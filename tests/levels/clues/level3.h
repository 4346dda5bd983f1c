#pragma once
// Level 3's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level3Clues() {
  return {
      .puzzles =
          {
              // The numbers behind the window, once its latch is open.
              {"slou1", "zoom2", "win.clue", "7 4 2"},
              // The picture of item 1.
              {"slou2", "panel1_mc", "clue", "3 2 4"},
              // The note in the low cupboard: the dials' grid in reading order.
              {"slou3", "zoom7", "note.clue", "1 2 3 4 5 6 7 8 9"},
              // The box in item 2's panel, once its switch has opened it.
              {"slou4", "panel2_mc", "gh1.clue", "8 8 4 6"},
          },
      .places = {},
  };
}

}  // namespace clues
