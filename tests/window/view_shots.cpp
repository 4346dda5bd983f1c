// Pictures of a level's views for the people who draw its layout: enters level N straight from
// the title page (in language L, 1 = English), shows each of its views in turn and saves each
// as OUTDIR/levelN_VIEW.png. The views are entered as the level's code enters them, without
// the play that leads there, so each shows its clips as they are at the start.
//
//   xvfb-run -a -s "-screen 0 1280x800x24" plonvik_view_shots 3 /tmp/shots [7] [zoom4 ...]
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/save_record.h"
#include "shell/lang/languages.h"
#include "shell/mainclass.h"
#include "shell/save_values.h"
#include "tests/window/game_in_window.h"
#include "tests/window/tool_checks.h"

namespace fs = std::filesystem;
using wintools::check;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: plonvik_view_shots LEVEL OUTDIR [LANGUAGE] [VIEW ...]\n";
    return 2;
  }
  int level = std::atoi(argv[1]);
  fs::path out = argv[2];
  int language = argc > 3 ? std::atoi(argv[3]) : 1;
  std::vector<std::string> only(argv + std::min(argc, 4), argv + argc);
  fs::create_directories(out);
  wintools::SaveFolder save("views" + std::to_string(level));
  if (const shell::Language* l = shell::languageByNumber(language)) {
    plat::SaveRecord record(shell::kRecordName, save.path());
    record.set("strloc", static_cast<double>(l->number));
    record.set("loc1", std::string(l->displayName));
    record.set("loc2", static_cast<double>(l->flagState));
    record.flush();
  }
  wintools::GameInWindow game(save.path());
  if (!game.reachTitlePage()) return 1;
  game.doc().lev = level;
  game.doc().gotoPage("addlevel");
  game.turns(300);
  plat::Clip* scene = game.find("level");
  if (!check(scene && scene->clipClass(), "level " + std::to_string(level) + " is shown")) return 1;
  for (int state = 1; state <= scene->totalStates(); ++state) {
    std::string label = scene->clipClass()->labelOf(state);
    if (label.empty()) continue;
    if (!only.empty() && std::find(only.begin(), only.end(), label) == only.end()) continue;
    scene->gotoAndStop(label);
    game.turns(150);
    game.screenshot(out / ("level" + std::to_string(level) + "_" + label + ".png"));
  }
  return wintools::failureCount() ? 1 : 0;
}
