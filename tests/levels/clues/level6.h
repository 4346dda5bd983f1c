#pragma once
// Level 6's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level6Clues() {
  return {
      .puzzles =
          {
              // Item 1's panel, once its clue has been revealed.
              {"sol1", "panel1_mc", "gh1.clue", "6 4 9"},
              {"sol2", "zoom2", "clue", "3 2 1"},
              // Item 2's panel, once its clue has been revealed.
              {"sol3", "panel2_mc", "gh.clue", "U S F F"},
              // The weights' place, once all four are on the scale.
              {"sol4", "zoom5", "place.clue", "3 6 9 5"},
              {"sol5", "zoom24", "clue", "2 3 1"},
              {"sol6", "zoom10", "clue", "5 3 9 5"},
          },
      .places = {},
  };
}

}  // namespace clues
