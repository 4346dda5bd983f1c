// Peak memory of the game in the window over many window sizes, in one language: the title
// page shown, then the window resized 60 times, every size drawn. Run under a virtual display:
//
//   xvfb-run -a -s "-screen 0 1920x1200x24" plonvik_window_memory en|ja
//
// Prints the peak resident memory after the title page and after the resizes, in MB.
#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/save_record.h"
#include "shell/lang/languages.h"
#include "shell/save_values.h"
#include "tests/window/game_in_window.h"

namespace {

// The process's peak resident memory so far, in MB.
double peakMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string lang = argc > 1 ? argv[1] : "";
  if (argc != 2 || (lang != "en" && lang != "ja")) {
    std::cerr << "usage: plonvik_window_memory en|ja\n";
    return 2;
  }
  wintools::SaveFolder save("memory_" + lang);
  if (lang == "ja") {
    const shell::Language* ja = shell::languageByNumber(7);
    plat::SaveRecord record(shell::kRecordName, save.path());
    record.set("strloc", static_cast<double>(ja->number));
    record.set("loc1", std::string(ja->displayName));
    record.set("loc2", static_cast<double>(ja->flagState));
    if (!record.flush()) return 1;
  }
  wintools::GameInWindow game(save.path());
  if (!game.reachTitlePage()) return 1;
  double title = peakMb();
  SDL_Window* window = game.sdlWindow();
  for (int i = 0; i < 60; ++i) {
    int w = 640 + (i * 37) % 1200, h = 400 + (i * 53) % 760;
    SDL_SetWindowSize(window, w, h);
    game.turns(40);
  }
  std::printf("%s: peak %.1f MB on the title page, %.1f MB after 60 window sizes\n", lang.c_str(),
              title, peakMb());
  return 0;
}
