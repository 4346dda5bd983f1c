#pragma once
// Level 5's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level5Clues() {
  return {
      .puzzles = {},
      .places = {},
  };
}

}  // namespace clues
