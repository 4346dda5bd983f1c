#pragma once
// Level 8's clues and item places.

#include "clue_rows.h"

namespace clues {

inline LevelClues level8Clues() {
  return {
      .puzzles =
          {
              // Behind the shelf stage, opened once it has set the first lock's condition.
              {"draw1puz", "zoom2", "clue", "10 5 6 7"},
              // Beside the clock's rule, behind the desk stage.
              {"draw3puz", "zoom5", "clue", "3 2 1"},
              // Behind the timing game, once it is won.
              {"draw2puz", "zoom7", "clue", "4 7 2 2"},
              // The timing game at each of its rests: the step at the top, and beside the blinker
              // the lamp to tap with a tick, the other with a cross.
              {.puzzle = "timing game",
               .view = "zoom6",
               .clip = "stage3.step",
               .shows = "1 / 4 dark tick lit cross  2 / 4 lit tick dark cross  "
                        "3 / 4 lit tick dark cross  4 / 4 lit tick dark cross",
               .more = {"stage3.rule"},
               .stepsBy = "stage3",
               .atSteps = {2, 11, 20, 30},
               .glyphs = true},
          },
      .places = {},
  };
}

}  // namespace clues
