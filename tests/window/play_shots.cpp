// Pictures of a level in play, for the people who draw its clues: enters level N straight from
// the title page, plays a play script in the window and saves a picture at each line
// `shot NAME` of it, as OUTDIR/NAME.png. The script's other lines are played as the headless
// runner plays them; a check that fails is said and the play goes on.
//
//   xvfb-run -a -s "-screen 0 1280x800x24" plonvik_play_shots 8 /tmp/shots level8_clues.play
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/game/game_setup.h"
#include "app/game/runner.h"
#include "tests/window/game_in_window.h"
#include "tests/window/tool_checks.h"

namespace fs = std::filesystem;
using wintools::check;

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: plonvik_play_shots LEVEL OUTDIR SCRIPT\n";
    return 2;
  }
  int level = std::atoi(argv[1]);
  fs::path out = argv[2];
  fs::create_directories(out);
  wintools::SaveFolder save("shots" + std::to_string(level));
  wintools::GameInWindow game(save.path());
  if (!game.reachTitlePage()) return 1;
  game.doc().lev = level;
  game.doc().gotoPage("addlevel");
  game.turns(300);
  // The script says when an advert is ready, as it does headless.
  game.rt().ads().readyOnlyWhenTold();
  game::Runner runner(game.rt(), [] { return game::currentLevel(); });
  runner.setAfterEachLine([&] { game.heldTurn(); });
  runner.setShot([&](const std::string& name) {
    game.heldTurn();
    game.screenshot(out / (name + ".png"));
  });
  runner.run(fs::path(argv[3]));
  return wintools::failureCount() || runner.failed() ? 1 : 0;
}
