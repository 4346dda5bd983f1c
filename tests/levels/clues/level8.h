#pragma once
// Level 8's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level8Clues() {
  return {
      .puzzles =
          {
              // Behind the shelf stage, opened once it has set the first lock's condition.
              {"draw1puz", "zoom2", "clue", "10 5 6 7"},
              // Beside the clock's rule, behind the desk stage.
              {"draw3puz", "zoom5", "clue", "3 2 1"},
              // Behind the timing game, once it is won.
              {"draw2puz", "zoom7", "clue", "4 7 2 2"},
          },
      .places = {},
  };
}

}  // namespace clues
