#pragma once
// Level 2's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level2Clues() {
  return {
      .puzzles =
          {
              // The note in item 12's panel.
              {"puzzle1", "panel10_mc", "note", "4 6 8 9"},
              // The note in the small drawer of s6, once its hotspot has opened it.
              {"puzzle2", "s6", "smalldr.clue", "6 5 2 10"},
              // Under the dust in item 3's panel; item 19's rule shows the two dials it opens.
              {"puzzle3", "panel15_mc", "clue", "3 2"},
              // Behind the window of s27, once item 10 has opened it.
              {"puzzle4", "s27", "window.clue", "8 2 7 9"},
              // Under the scratch field in item 16's panel, once item 4 has scratched it.
              {"puzzle5", "panel12_mc", "clue", "7 2 4 3 6"},
              // The clue view s36 (s35 is the other view the dials want visited).
              {"puzzle6", "s36", "clue_txt", "5 2 6 1"},
              // The clue view s23.
              {"puzzle7", "s23", "clue_txt", "1 3 2 2"},
              // The clue view s2.
              {"puzzle8", "s2", "clue_txt", "3 2 4 3 4"},
              // The board of s46, once item 13 has opened it: the dial's turns in their order.
              {"puzzle9", "s46", "board.clue", "5 3 9 7"},
              // The note in item 11's panel, in the letters the keys show.
              {"keyboard", "panel6_mc", "note", "welcome"},
              // The paper of item 18 in its panel, once it has been marked.
              {"pass first code", "panel7_mc", "note", "2 8 1"},
              // Beside item 20 in the number drawer of s30.
              {"pass second code", "s30", "drwnum.clue", "5 7 3"},
          },
      .places =
          {
              // The controls of the item panels that take an item show its mark on them.
              {"panel1_mc", "watch2", 1, "takes1"},
              {"panel4_mc", "top1", 7, "takes7"},
              {"panel4_mc", "top2", 7, "takes7"},
              {"panel5_mc", "chalk", 29, "takes29"},
              {"panel7_mc", "pap", 37, "takes37"},
              {"panel12_mc", "scrach", 4, "scrach.mark"},
              // So do the targets in the room.
              {"s27", "window.windo1", 10, "window.takes10"},
              {"s14", "beanbag.bean", 31, "beanbag.takes31"},
              {"s47", "woodbox.keyhole", 32, "woodbox.takes32"},
              {"s48", "finaldoor.keyhole", 33, "finaldoor.takes33"},
              {"s11", "pass.swipe", 20, "pass.takes20"},
              {"s1", "tableball.stick", 30, "tableball.takes30"},
              // The hotspot of s46 over the board's mark.
              {"s46", "hit46", 13, "board.takes13"},
          },
  };
}

}  // namespace clues
