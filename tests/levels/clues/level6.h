#pragma once
// Level 6's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level6Clues() {
  return {
      .puzzles = {},
      .places = {},
  };
}

}  // namespace clues
