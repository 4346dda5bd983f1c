#pragma once
// Level 1's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level1Clues() {
  return {
      .puzzles =
          {
              // The note behind the picture: its visit also lets the dial open.
              {"puz1", "s18", "clue_txt", "3 . 3 . 2"},
              // Item 15's panel: the toggles to flip, in their order.
              {"mirror", "panel3_mc", "hint_txt", "1 . 3 . 5 . 7"},
          },
      // The sofa's four slots take items 4, 17, 7 and 1; the key board's pegs items 19, 14, 20,
      // 16, 6 and 2.
      .places =
          {
              {"s25", "s1", 4, "mark1"},
              {"s25", "s2", 17, "mark2"},
              {"s25", "s3", 7, "mark3"},
              {"s25", "s4", 1, "mark4"},
              {"s21", "keyPuzzle_mc.p1", 19, "keyPuzzle_mc.mark1"},
              {"s21", "keyPuzzle_mc.p2", 14, "keyPuzzle_mc.mark2"},
              {"s21", "keyPuzzle_mc.p3", 20, "keyPuzzle_mc.mark3"},
              {"s21", "keyPuzzle_mc.p4", 16, "keyPuzzle_mc.mark4"},
              {"s21", "keyPuzzle_mc.p5", 6, "keyPuzzle_mc.mark5"},
              {"s21", "keyPuzzle_mc.p6", 2, "keyPuzzle_mc.mark6"},
              // The pictures of those places that the note of item 9's panel, once tapped, and
              // the hole, once item 11 is in its box, show.
              {"panel1_mc", "paper1_mc.sofa.s1", 4, "paper1_mc.sofa.mark1"},
              {"panel1_mc", "paper1_mc.sofa.s2", 17, "paper1_mc.sofa.mark2"},
              {"panel1_mc", "paper1_mc.sofa.s3", 7, "paper1_mc.sofa.mark3"},
              {"panel1_mc", "paper1_mc.sofa.s4", 1, "paper1_mc.sofa.mark4"},
              {"s17", "hole_mc.keys.p1", 19, "hole_mc.keys.mark1"},
              {"s17", "hole_mc.keys.p2", 14, "hole_mc.keys.mark2"},
              {"s17", "hole_mc.keys.p3", 20, "hole_mc.keys.mark3"},
              {"s17", "hole_mc.keys.p4", 16, "hole_mc.keys.mark4"},
              {"s17", "hole_mc.keys.p5", 6, "hole_mc.keys.mark5"},
              {"s17", "hole_mc.keys.p6", 2, "hole_mc.keys.mark6"},
          },
  };
}

}  // namespace clues
