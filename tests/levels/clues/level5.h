#pragma once
// Level 5's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level5Clues() {
  return {
      .puzzles =
          {
              // The note of item 2, once its switch has unfolded it.
              {"solv1", "panel2_mc", "m1.clue", "1 2 3 4 5"},
              // The three lamps of the study, once the switch has lit them.
              {"solv2", "bg1", "li1.num", "2 6 2", {"li2.num", "li3.num"}},
          },
      .places = {},
  };
}

}  // namespace clues
