#pragma once
// Level 3's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level3Clues() {
  return {
      .puzzles = {},
      .places = {},
  };
}

}  // namespace clues
