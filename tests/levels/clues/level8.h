#pragma once
// Level 8's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level8Clues() {
  return {
      .puzzles = {},
      .places = {},
  };
}

}  // namespace clues
