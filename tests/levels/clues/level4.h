#pragma once
// Level 4's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level4Clues() {
  return {
      .puzzles =
          {
              // The picture on the wall of "zoom21".
              {"solution1", "zoom21", "clue", "6 2 5 4"},
              // The map in item 9's panel, once item 11 has marked it.
              {"solution2", "panel1_mc", "map1.clue", "3 8 2"},
          },
      .places = {},
  };
}

}  // namespace clues
