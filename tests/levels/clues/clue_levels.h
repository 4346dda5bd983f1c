#pragma once
// Each level with its clue rows and the play-through that plays it: the table the clue test and
// the window's pictures of the clues both go through.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/levels/clues/level1.h"
#include "tests/levels/clues/level2.h"
#include "tests/levels/clues/level3.h"
#include "tests/levels/clues/level4.h"
#include "tests/levels/clues/level5.h"
#include "tests/levels/clues/level6.h"
#include "tests/levels/clues/level7.h"
#include "tests/levels/clues/level8.h"

namespace clues {

struct LevelRow {
  int level;
  const char* scene;     // the level scene's class
  const char* playedBy;  // the play-through: tests/scripts/<this>.N.play, N from 1
  LevelClues (*rows)();
};

inline const std::vector<LevelRow>& levelRows() {
  static const std::vector<LevelRow> rows = {
      {1, "level1", "level1/playthrough", level1Clues},
      {2, "level2", "level2/playthrough", level2Clues},
      {3, "level3", "level3/playthrough", level3Clues},
      {4, "level4", "level4/playthrough", level4Clues},
      {5, "level5", "level5/playthrough", level5Clues},
      {6, "level6", "level6/playthrough", level6Clues},
      {7, "level7", "level7/playthrough", level7Clues},
      // Level eight opens once the seven before it are done: its play-through is the whole game.
      {8, "level8", "level8/game", level8Clues},
  };
  return rows;
}

inline void PrintTo(const LevelRow& row, std::ostream* os) {
  *os << "level " << row.level;
}

// The runs of a play-through in order, below the folder of the play scripts.
inline std::vector<std::filesystem::path> runsOf(const std::filesystem::path& scripts,
                                                 const std::string& playedBy) {
  const std::filesystem::path stem = scripts / playedBy;
  std::vector<std::filesystem::path> runs;
  for (int n = 1;; ++n) {
    std::filesystem::path run = stem;
    run += "." + std::to_string(n) + ".play";
    if (!std::filesystem::exists(run)) break;
    runs.push_back(run);
  }
  return runs;
}

}  // namespace clues
