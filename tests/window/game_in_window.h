#pragma once
// The real game in a window for the window tools: a fresh save folder, the start-up the
// player's run has, turns of the window's own loop, and what the tools look at on the way.
//
// Paths are instance names from the document object joined by dots; a first name `level`
// stands for the level scene being played, as in the play scripts.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "frontend/window.h"
#include "platform/runtime.h"
#include "platform/value.h"
#include "shell/mainclass.h"
#include "tests/temp_folder.h"

namespace wintools {

// A fresh save folder in the temporary folder, removed again at the end.
using SaveFolder = testfs::TempFolder;

class GameInWindow {
 public:
  explicit GameInWindow(const std::filesystem::path& saveFolder);
  ~GameInWindow();

  plat::Runtime& rt() { return *rt_; }
  frontend::Window& window() { return *window_; }
  shell::Mainclass& doc();
  // The SDL window the game opened: the only one there is.
  SDL_Window* sdlWindow() const;
  int designWidth() const { return rt_->settings().designWidth; }
  int designHeight() const { return rt_->settings().designHeight; }

  // The window's own turns for ms of the wall clock: events, play, drawing. With 0, one turn.
  void turns(long long ms);
  // One turn that delivers the events and draws, leaving the game's clock where it is.
  void heldTurn();

  // Through the loading page on the game clock to the title page, checking that the loading
  // page lasted its 100 frames and a second. False, after saying so, when it does not come.
  bool reachTitlePage();

  // Null when there is no such clip.
  plat::Clip* find(const std::string& path);
  // The clip's text; a missing clip is a failed check.
  std::string text(const std::string& path);
  // The clip's bounds on the display; empty for a missing clip.
  plat::Rect bounds(const std::string& path);
  // NAME alone is a field of the level scene, `shell.NAME` one of the document object,
  // PATH.NAME one of the clip at PATH.
  std::optional<plat::Value> field(const std::string& name);

  // Saves the display as a PNG; a failure is a failed check. Where the window keeps its pixels
  // and redraws only what changed, what it shows must also be what drawing it whole shows. The
  // picture must show no name tags: it differs from a drawing of the same display with them.
  bool screenshot(const std::filesystem::path& file);
  // That check alone: the pixels differing from a whole drawing are a failed check.
  void checkSameAsWholeDrawing(const std::string& when);
  // That check alone, on a saved picture of the display as it is now.
  void checkNoNameTags(const std::filesystem::path& file);
  // Every error the runtime reported is a failed check.
  void checkNoErrors(const std::string& when);

 private:
  // Declared first so that it goes last: the window hands the runtime's services back.
  std::unique_ptr<plat::Runtime> rt_;
  std::unique_ptr<frontend::Window> window_;
};

// The display drawn whole on a surface of its own, name tags on or off; null when it cannot be
// made. The caller frees it.
SDL_Surface* wholeDrawing(plat::Runtime& rt, int w, int h, Uint32 format, bool nameTags);

}  // namespace wintools
