// A level's first steps played with the mouse in the real window, under a virtual display.
//
//   plonvik_level_check LEVEL OUTDIR SCRIPT
//     Plays SCRIPT (tests/scripts/levelN/first_steps.play, from the first start through the
//     level select into the level) in a window stretched out of proportion, so that every tap
//     goes through the window's conversion from its pixels to the design area, and checks after
//     every line that the window shows what drawing it whole shows. Each `shot NAME` of the
//     script is saved as OUTDIR/NAME.png. Then the level's pictures are compared: its start,
//     a main view with an item in the bar and a close-up show something and differ where they
//     must. LEVEL is level1, level3 or level7.
//
// Exit status 0 when everything holds, 1 otherwise, 2 for a bad command line.
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "tests/window/game_in_window.h"
#include "tests/window/pictures.h"
#include "tests/window/script_in_window.h"
#include "tests/window/tool_checks.h"

namespace fs = std::filesystem;

namespace {

using wintools::check;
using wintools::Picture;

// The pictures of a level's first steps that are compared, by the names of their shots.
struct LevelShots {
  const char* start;      // the first view, the bar empty
  const char* withItem;   // a main view, an item in the bar's first slot
  const char* closeUp;    // a close-up or an item panel
  const char* firstSlot;  // the bar's first slot, where start and withItem differ
  // A clip whose picture changes with its state, shot before and after a change; none when
  // empty.
  const char* changing = "";
  const char* before = "";
  const char* after = "";
};

const std::map<std::string, LevelShots> kLevels = {
    {"level1", {"level1_start", "level1_pg1", "level1_panel", "level.inventory.pos1"}},
    {"level3",
     {"level3_start", "level3_bg1", "level3_zoom", "level.storagedevice.pos1", "level.slou1.s1",
      "level3_dial1", "level3_dial7"}},
    {"level7", {"level7_start", "level7_bg1", "level7_panel", "level.storagedevice.pos1"}},
};

// The screenshots show something, show different things, and the place of the bar's first
// slot shows the item picked into it.
void comparePictures(const wintools::GameInWindow& game, const fs::path& start,
                     const fs::path& withItem, const fs::path& closeUp,
                     const plat::Rect& firstSlot) {
  Picture empty(start), main(withItem), zoom(closeUp);
  if (!empty.loaded() || !main.loaded() || !zoom.loaded()) return;
  const int w = game.designWidth(), h = game.designHeight();
  for (const auto* p : {&main, &zoom}) {
    const fs::path& file = p == &main ? withItem : closeUp;
    check(p->width() == wintools::kStretchedWidth && p->height() == wintools::kStretchedHeight,
          file.filename().string() + " is of the window's size");
    const std::size_t colours = wintools::colourCount(*p);
    check(colours >= 50,
          file.filename().string() + " is not blank (" + std::to_string(colours) + " colours)");
  }
  const plat::Rect all{0, 0, double(w), double(h)};
  const int apart = wintools::differingPixels(main, zoom, all, w, h);
  check(apart >= wintools::kStretchedWidth * wintools::kStretchedHeight / 10,
        withItem.filename().string() + " and " + closeUp.filename().string() +
            " show different views (" + std::to_string(apart) + " pixels differ)");
  const int inSlot = wintools::differingPixels(empty, main, firstSlot, w, h);
  check(inSlot >= 100, withItem.filename().string() +
                           ": the bar's first slot shows the item picked into it (" +
                           std::to_string(inSlot) + " pixels differ from the empty bar)");
}

void playLevel(const std::string& level, const LevelShots& shots, const fs::path& outDir,
               const fs::path& script) {
  wintools::SaveFolder save(level);
  wintools::GameInWindow game(save.path());
  auto png = [&](const std::string& name) { return outDir / (name + ".png"); };
  // Where the compared places are is taken when their pictures are.
  plat::Rect firstSlot, changing;
  wintools::ScriptInWindow how;
  how.checkEveryLine = true;
  how.shot = [&](const std::string& name) {
    game.screenshot(png(name));
    if (name == shots.start) firstSlot = game.bounds(shots.firstSlot);
    if (name == shots.before) changing = game.bounds(shots.changing);
  };
  if (!wintools::playInWindow(game, script, how)) return;

  comparePictures(game, png(shots.start), png(shots.withItem), png(shots.closeUp), firstSlot);
  if (*shots.changing) {
    Picture before(png(shots.before)), after(png(shots.after));
    if (before.loaded() && after.loaded())
      check(wintools::differingPixels(before, after, changing, game.designWidth(),
                                      game.designHeight()) >
                static_cast<int>(changing.w * changing.h / 50),
            std::string(shots.changing) + " is drawn by its state: " + shots.before + " and " +
                shots.after + " differ there");
  }
  game.checkNoErrors(level);
}

}  // namespace

int main(int argc, char** argv) {
  const auto row = argc == 4 ? kLevels.find(argv[1]) : kLevels.end();
  if (row == kLevels.end()) {
    std::cerr << "usage: plonvik_level_check level1|level3|level7 OUTDIR SCRIPT\n";
    return 2;
  }
  const fs::path outDir = argv[2];
  try {
    fs::create_directories(outDir);
    playLevel(row->first, row->second, outDir, argv[3]);
  } catch (const std::exception& e) {
    check(false, std::string("stopped by an error: ") + e.what());
  }
  const bool passed = wintools::failureCount() == 0;
  if (passed) std::cout << "level check (" << row->first << ") passed: " << outDir << "\n";
  return passed ? 0 : 1;
}
