// Pictures of every clue of a level as the player finds it: plays the level's play-through in
// the window, each run as its own start of the game on one save folder, and the first time a
// clue of the level's clue table is in sight reading what its row says, saves the display as
// OUTDIR/levelN_PUZZLE.png. Each clue must be found so, and in the picture its place must show
// more than the one colour of an empty box. Each view of places that take items is pictured
// too, once, as OUTDIR/levelN_places_VIEW.png.
//
//   plonvik_clue_shots LEVEL OUTDIR SCRIPT...
//
// Exit status 0 when everything holds, 1 otherwise, 2 for a bad command line.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/game/game_setup.h"
#include "app/game/runner.h"
#include "tests/levels/clues/clue_levels.h"
#include "tests/levels/clues/clue_reading.h"
#include "tests/window/game_in_window.h"
#include "tests/window/pictures.h"
#include "tests/window/tool_checks.h"

namespace fs = std::filesystem;
using wintools::check;

namespace {

// Distinct colours of the picture over a rectangle of the design area.
std::size_t coloursIn(const wintools::Picture& shot, const plat::Rect& area, int w, int h) {
  std::set<std::uint32_t> seen;
  shot.each(area, w, h, [&](int, int, std::uint32_t c) { seen.insert(c); });
  return seen.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: plonvik_clue_shots LEVEL OUTDIR SCRIPT...\n";
    return 2;
  }
  const int level = std::atoi(argv[1]);
  const fs::path out = argv[2];
  fs::create_directories(out);
  const clues::LevelRow* row = nullptr;
  for (const auto& r : clues::levelRows())
    if (r.level == level) row = &r;
  if (!check(row != nullptr, "level " + std::to_string(level) + " has a clue table")) return 1;
  const clues::LevelClues table = row->rows();
  std::vector<bool> shot(table.puzzles.size(), false);
  std::vector<clues::ClueProgress> progress(table.puzzles.begin(), table.puzzles.end());
  std::set<std::string> placeViews, placeViewsShot;
  for (const auto& place : table.places) placeViews.insert(place.view);

  wintools::SaveFolder save("clues" + std::to_string(level));
  for (int i = 3; i < argc; ++i) {
    wintools::GameInWindow game(save.path());
    game.rt().ads().readyOnlyWhenTold();
    clues::ClueReader reader({0, 0, double(game.designWidth()), double(game.designHeight())});
    game::Runner runner(game.rt(), [] { return game::currentLevel(); });
    // Each view of places that take items, once, when its first place is in sight.
    auto pictureAPlaceView = [&](plat::Clip& scene) {
      for (const clues::PlaceMark& place : table.places) {
        if (placeViewsShot.count(place.view)) continue;
        plat::Clip* root = clues::viewRoot(scene, place.view, reader);
        plat::Clip* p = root ? root->find(place.place) : nullptr;
        if (!p || !reader.wholeInSight(*p)) continue;
        placeViewsShot.insert(place.view);
        game.heldTurn();
        game.screenshot(out / ("level" + std::to_string(level) + "_places_" + place.view + ".png"));
      }
    };
    runner.setAfterEachLine([&] {
      plat::Clip* scene = game::currentLevel();
      if (!scene || scene->className() != row->scene) return;
      pictureAPlaceView(*scene);
      for (std::size_t k = 0; k < table.puzzles.size(); ++k) {
        const clues::PuzzleClue& clue = table.puzzles[k];
        if (shot[k]) continue;
        const clues::Sighting seen = clues::sight(*scene, clue, reader);
        const std::optional<std::vector<std::string>> read = progress[k].take(seen);
        if (!read || *read != clues::wordsOf(clue.shows)) continue;
        shot[k] = true;
        game.heldTurn();
        std::string name = clue.puzzle;
        for (char& c : name)
          if (c == ' ') c = '_';
        const fs::path file = out / ("level" + std::to_string(level) + "_" + name + ".png");
        if (!game.screenshot(file)) continue;
        wintools::Picture picture(file);
        if (!picture.loaded()) continue;
        for (plat::Clip* part : seen.parts)
          check(coloursIn(picture, part->boundsIn(nullptr), game.designWidth(),
                          game.designHeight()) > 1,
                file.filename().string() + ": " + part->name() + " shows something");
      }
    });
    const int result = runner.run(argv[i]);
    check(result == 0, fs::path(argv[i]).filename().string() + " plays through (" +
                           std::to_string(runner.failed()) + " failed)");
    game.checkNoErrors(argv[i]);
  }
  for (const std::string& view : placeViews)
    check(placeViewsShot.count(view) == 1, "the places of " + view + " are found and pictured");
  for (std::size_t k = 0; k < table.puzzles.size(); ++k)
    check(shot[k], "the clue of " + table.puzzles[k].puzzle + " is found on " +
                       table.puzzles[k].view + " and pictured");
  return wintools::failureCount() == 0 ? 0 : 1;
}
