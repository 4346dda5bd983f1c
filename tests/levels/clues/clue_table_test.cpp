// The clue table: for every puzzle of every level, where a player who sees only the window finds
// its answer. Each level's play-through is played, and after every line the test looks at what
// the display shows: the clue's view (or item panel) must be entered with the clue in sight,
// reading what the row says, before the puzzle is solved; and what the row says must be the
// answer the level's tables accept. Every puzzle of every level has a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/runner.h"
#include "levels/template_b/dial_puzzle.h"
#include "tests/game_harness.h"
#include "tests/levels/clues/clue_levels.h"
#include "tests/levels/clues/clue_reading.h"
#include "tests/levels/clues/level_puzzles.h"

namespace clues {
namespace {

std::string joined(const std::vector<std::string>& words) {
  std::string s;
  for (const auto& w : words) s += (s.empty() ? "" : " ") + w;
  return "\"" + s + "\"";
}

const TablePuzzle* puzzleNamed(const std::vector<TablePuzzle>& puzzles, const std::string& name) {
  for (const auto& p : puzzles)
    if (p.name == name) return &p;
  return nullptr;
}

class ClueTable : public testgame::GameHarness,
                  public ::testing::WithParamInterface<clues::LevelRow> {
 public:
  ClueTable() : testgame::GameHarness("clue-table") {}

  std::vector<TablePuzzle> tablePuzzles() {
    PieceFaces faces(rt().library());
    return levelPuzzles(GetParam().level, faces);
  }

  // Plays the level's play-through, each run a new start of the game on one save folder, and
  // after every line it plays while the level's scene is shown calls `look` with the scene and
  // the number of lines played so far.
  void playThrough(const std::function<void(plat::Clip& scene, int line)>& look) {
    const std::vector<std::filesystem::path> runs =
        runsOf(std::filesystem::path(PLONVIK_TEST_DIR) / "scripts", GetParam().playedBy);
    ASSERT_FALSE(runs.empty()) << GetParam().playedBy;
    int line = 0;
    for (const auto& run : runs) {
      SCOPED_TRACE(run.filename().string());
      start();
      game::Runner runner(rt(), [] { return game::currentLevel(); });
      std::ostringstream out;
      runner.setOutput(out, out);
      runner.setAfterEachLine([&] {
        ++line;
        plat::Clip* scene = shell().bgClip.get();
        if (scene && scene->className() == GetParam().scene) look(*scene, line);
      });
      EXPECT_EQ(runner.run(run), 0) << out.str();
    }
  }
};

TEST_P(ClueTable, EachPuzzleHasARowAndEachRowItsPuzzlesAnswer) {
  const LevelClues rows = GetParam().rows();
  ASSERT_FALSE(rows.puzzles.empty()) << "the level has no clue rows";
  prepare();
  const std::vector<TablePuzzle> puzzles = tablePuzzles();
  ASSERT_FALSE(puzzles.empty());
  std::set<std::string> named;
  for (const PuzzleClue& row : rows.puzzles) {
    SCOPED_TRACE(row.puzzle + " on " + row.view);
    EXPECT_TRUE(named.insert(row.puzzle).second) << "a second row";
    const TablePuzzle* p = puzzleNamed(puzzles, row.puzzle);
    if (!p) {
      ADD_FAILURE() << "the level's tables have no puzzle " << row.puzzle;
      continue;
    }
    const std::vector<std::string> shows = wordsOf(row.shows);
    std::string accepted;
    for (const auto& a : p->answers) accepted += " " + joined(a);
    EXPECT_TRUE(std::find(p->answers.begin(), p->answers.end(), shows) != p->answers.end())
        << "the row shows " << joined(shows) << ", the tables accept" << accepted;
  }
  for (const TablePuzzle& p : puzzles)
    EXPECT_TRUE(named.count(p.name)) << "no row for the puzzle " << p.name;
}

// Where the play-through stands with one row.
struct Watch {
  const PuzzleClue* row = nullptr;
  std::string solvedFlag;
  std::vector<std::string> shows;
  std::optional<ClueProgress> progress;
  int seenAt = 0, solvedAt = 0;        // line counts, 0: not yet
  std::optional<std::string> misread;  // what the clue read the last time its view was shown
  bool viewEntered = false;
};

// A clip of the puzzle's class that knows it is solved, at or below `c`.
bool solvedDialBelow(const plat::Clip& c, const std::string& cls) {
  if (c.className() == cls) {
    auto* dial = dynamic_cast<const levels::template_b::DialPuzzle*>(&c);
    if (dial && dial->solved()) return true;
  }
  for (const auto& child : c.children())
    if (solvedDialBelow(*child, cls)) return true;
  return false;
}

bool solved(const plat::Clip& scene, const Watch& w) {
  if (!w.solvedFlag.empty()) {
    std::optional<plat::Value> v = scene.field(w.solvedFlag);
    return v && plat::isBool(*v) && std::get<bool>(*v);
  }
  return solvedDialBelow(scene, w.row->puzzle);
}

TEST_P(ClueTable, ThePlayThroughShowsEachClueBeforeItsPuzzleIsSolved) {
  const LevelClues rows = GetParam().rows();
  ASSERT_FALSE(rows.puzzles.empty()) << "the level has no clue rows";
  prepare();
  const std::vector<TablePuzzle> puzzles = tablePuzzles();
  std::vector<Watch> watches;
  for (const PuzzleClue& row : rows.puzzles) {
    const TablePuzzle* p = puzzleNamed(puzzles, row.puzzle);
    Watch w;
    w.row = &row;
    w.solvedFlag = p ? p->solvedFlag : "";
    w.shows = wordsOf(row.shows);
    w.progress.emplace(row);
    watches.push_back(std::move(w));
  }

  ClueReader reader(display());
  playThrough([&](plat::Clip& scene, int line) {
    for (Watch& w : watches) {
      if (w.solvedAt) continue;
      if (solved(scene, w)) {
        w.solvedAt = line;
        continue;
      }
      if (w.seenAt) continue;
      const Sighting seen = sight(scene, *w.row, reader);
      w.viewEntered = w.viewEntered || seen.viewShown;
      const std::optional<std::vector<std::string>> read = w.progress->take(seen);
      if (!read) continue;
      const std::vector<std::string>& words = *read;
      if (words == w.shows)
        w.seenAt = line;
      else
        w.misread = joined(words);
    }
  });

  for (const Watch& w : watches) {
    SCOPED_TRACE(w.row->puzzle + ": its clue " + w.row->clip + " on " + w.row->view);
    EXPECT_NE(w.solvedAt, 0) << "the play-through never solves the puzzle";
    if (!w.viewEntered) {
      ADD_FAILURE() << "the play-through never shows the clue's view before the solution";
      continue;
    }
    if (!w.seenAt) {
      ADD_FAILURE() << "the clue never reads " << joined(w.shows) << " in sight before the "
                    << "solution"
                    << (w.misread ? "; it read " + *w.misread : ", nor is it in sight");
      continue;
    }
    if (w.solvedAt) {
      EXPECT_LT(w.seenAt, w.solvedAt);
    }
  }
}

// Each place that takes an item shows, where the play-through sees it, the mark of the item's
// bar icon: its colour and its symbol.
TEST_P(ClueTable, ThePlayThroughShowsEachPlaceWithTheMarkOfItsItem) {
  const LevelClues rows = GetParam().rows();
  if (rows.places.empty()) GTEST_SKIP() << "no item of this level goes to a place";
  prepare();
  std::vector<Mark> itemMarks;
  for (const PlaceMark& row : rows.places) {
    const plat::ClipClass* icon = itemIconClass(GetParam().level, rt().library(), row.item);
    ASSERT_NE(icon, nullptr) << "no bar icon of item " << row.item;
    itemMarks.push_back(markOf(*icon, 1));
    EXPECT_FALSE(itemMarks.back().symbol.empty()) << "item " << row.item << "'s icon has no symbol";
  }
  for (std::size_t i = 0; i < itemMarks.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (rows.places[i].item != rows.places[j].item) {
        EXPECT_FALSE(itemMarks[i] == itemMarks[j])
            << "items " << rows.places[i].item << " and " << rows.places[j].item << " look alike";
      }

  ClueReader reader(display());
  std::vector<std::optional<Mark>> seen(rows.places.size());
  playThrough([&](plat::Clip& scene, int) {
    for (std::size_t i = 0; i < rows.places.size(); ++i) {
      const PlaceMark& row = rows.places[i];
      if (seen[i] == itemMarks[i]) continue;
      plat::Clip* root = viewRoot(scene, row.view, reader);
      plat::Clip* place = root ? root->find(row.place) : nullptr;
      plat::Clip* mark = row.mark.empty() ? place : root ? root->find(row.mark) : nullptr;
      if (!place || !mark || !reader.wholeInSight(*place) || !reader.wholeInSight(*mark)) continue;
      if (mark->clipClass()) seen[i] = markOf(*mark->clipClass(), mark->currentState());
    }
  });
  for (std::size_t i = 0; i < rows.places.size(); ++i) {
    const PlaceMark& row = rows.places[i];
    SCOPED_TRACE(row.place + " on " + row.view + " for item " + std::to_string(row.item));
    if (!seen[i]) {
      ADD_FAILURE() << "the play-through never shows the place and its mark";
      continue;
    }
    EXPECT_TRUE(*seen[i] == itemMarks[i])
        << "the place shows \"" << seen[i]->symbol << "\", the item \"" << itemMarks[i].symbol
        << "\" (or their colours differ)";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ClueTable, ::testing::ValuesIn(levelRows()), [](const auto& info) {
  return "level" + std::to_string(info.param.level);
});

}  // namespace
}  // namespace clues
