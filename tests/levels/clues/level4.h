#pragma once
// Level 4's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level4Clues() {
  return {
      .puzzles = {},
      .places = {},
  };
}

}  // namespace clues
