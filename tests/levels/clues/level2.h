#pragma once
// Level 2's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level2Clues() {
  return {
      .puzzles = {},
      .places = {},
  };
}

}  // namespace clues
