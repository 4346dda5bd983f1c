#pragma once
// Level 7's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level7Clues() {
  return {
      .puzzles = {},
      .places = {},
  };
}

}  // namespace clues
