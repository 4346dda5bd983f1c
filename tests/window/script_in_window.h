#pragma once
// A play script played in the game's window with the mouse: every tap, press, release, hover
// and drag goes through SDL's event queue as mouse events at the window's pixels, in a window
// stretched out of proportion, and the window draws after every line; the script's waits move
// the game's clock, the window never does.
#include <filesystem>
#include <functional>
#include <string>

#include "tests/window/game_in_window.h"

namespace wintools {

// Neither proportional to the design area nor a round scale of it.
inline constexpr int kStretchedWidth = 1163, kStretchedHeight = 707;

struct ScriptInWindow {
  // Called at each `shot NAME` line, with the display drawn as it is then.
  std::function<void(const std::string& name)> shot;
  // After each line, the window shows what drawing it whole shows: the rectangles it redrew
  // on the way left nothing stale.
  bool checkEveryLine = false;
};

// True, after saying which failed, when every check of the script held.
bool playInWindow(GameInWindow& game, const std::filesystem::path& script,
                  const ScriptInWindow& how = {});

}  // namespace wintools
