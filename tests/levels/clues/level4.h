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
      // The board's nine pieces take items 14 to 22; the lock panel's sockets items 1 to 8.
      .places =
          {
              {"zoom8", "puz.f1", 14, "puz.mark1"},
              {"zoom8", "puz.f2", 15, "puz.mark2"},
              {"zoom8", "puz.f3", 16, "puz.mark3"},
              {"zoom8", "puz.f4", 17, "puz.mark4"},
              {"zoom8", "puz.f5", 18, "puz.mark5"},
              {"zoom8", "puz.f6", 19, "puz.mark6"},
              {"zoom8", "puz.f7", 20, "puz.mark7"},
              {"zoom8", "puz.f8", 21, "puz.mark8"},
              {"zoom8", "puz.f9", 22, "puz.mark9"},
              {"zoom19", "fn.b1", 1, "fn.mark1"},
              {"zoom19", "fn.b2", 2, "fn.mark2"},
              {"zoom19", "fn.b3", 3, "fn.mark3"},
              {"zoom19", "fn.b4", 4, "fn.mark4"},
              {"zoom19", "fn.b5", 5, "fn.mark5"},
              {"zoom19", "fn.b6", 6, "fn.mark6"},
              {"zoom19", "fn.b7", 7, "fn.mark7"},
              {"zoom19", "fn.b8", 8, "fn.mark8"},
          },
  };
}

}  // namespace clues
