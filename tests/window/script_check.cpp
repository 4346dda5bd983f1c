// Play scripts played in the real window with the mouse, under a virtual display.
//
//   plonvik_script_check OUTDIR SCRIPT...
//     Plays each script, in order, as its own run of the game on one save folder, as the play
//     scripts of a sequence are played headless: the whole game, from the first start to the
//     end page, when the scripts are the runs of tests/scripts/level8. Every tap, press,
//     release, hover and drag goes through SDL's event queue as mouse events at the window's
//     pixels, in a window stretched out of proportion, and the window draws after every line;
//     the script's waits move the game's clock, the window never does. Every check of the
//     scripts must hold. Saves OUTDIR/script_end.png, the display at the end of the last.
//
// Exit status 0 when everything holds, 1 otherwise, 2 for a bad command line.
#include <filesystem>
#include <iostream>
#include <string>

#include "tests/window/game_in_window.h"
#include "tests/window/script_in_window.h"
#include "tests/window/tool_checks.h"

namespace fs = std::filesystem;

using wintools::check;
using wintools::GameInWindow;
using wintools::SaveFolder;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: plonvik_script_check OUTDIR SCRIPT...\n";
    return 2;
  }
  const fs::path outDir = argv[1];
  fs::create_directories(outDir);
  SaveFolder save("scripts");
  for (int i = 2; i < argc; ++i) {
    GameInWindow game(save.path());
    const bool last = i == argc - 1;
    if (!wintools::playInWindow(game, argv[i])) break;
    if (last) check(game.screenshot(outDir / "script_end.png"), "the end is saved as a picture");
    game.checkNoErrors(argv[i]);
  }
  return wintools::failureCount() == 0 ? 0 : 1;
}
