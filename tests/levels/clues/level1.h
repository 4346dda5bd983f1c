#pragma once
// Level 1's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level1Clues() {
  return {
      .puzzles = {},
      .places = {},
  };
}

}  // namespace clues
