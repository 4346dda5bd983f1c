/*
 * Runs the game in a window so that tools can drive it and look at its state. The constructor
 * prepares the runtime, opens the window on it and only then starts the document. After that,
 * advanceBy() moves the runtime directly while turns() runs the window's own loop. Clips are
 * looked up by path in the current level or the document, and findings are reported through
 * check().
 */
#include "frontend/tools/game_in_window.h"

#include <SDL.h>
#include <unistd.h>

#include "app/game/game_setup.h"
#include "frontend/tools/tool_checks.h"

namespace fs = std::filesystem;

namespace wintools {

// The process id and the tag keep runs side by side apart. Whatever an earlier run left under the
// same name is deleted first.
SaveFolder::SaveFolder(const std::string& tag)
    : path_(fs::temp_directory_path() /
            ("plonvik_window_" + std::to_string(getpid()) + "_" + tag)) {
  fs::remove_all(path_);
  fs::create_directories(path_);
}

SaveFolder::~SaveFolder() {
  // The form with an error code does not throw on a failed deletion, which a destructor must not
  // do.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

GameInWindow::GameInWindow(const fs::path& saveFolder) {
  game::GameOptions options;
  options.assets = PLONVIK_DEFAULT_ASSETS;
  options.saveDir = saveFolder;
  options.headless = false;
  rt_ = game::prepareRuntime(options);
  window_ = std::make_unique<frontend::Window>(*rt_);  // before the document object
  game::startDocument(*rt_);
}

GameInWindow::~GameInWindow() = default;

shell::Mainclass& GameInWindow::doc() {
  return shell::mainclass();
}

SDL_Window* GameInWindow::sdlWindow() const {
  // Windows of games run before this one in the same process are closed, and SDL numbers
  // windows from 1 without reuse: the first number that answers is this game's.
  for (Uint32 id = 1; id < 256; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

void GameInWindow::turns(long long ms) {
  frontend::WindowOptions options;
  options.quitAfterMs = ms;
  window_->run(options);
}

bool GameInWindow::reachTitlePage() {
  const plat::Ms began = rt_->clock().now();
  // Gives up after 200 steps of 100 ms, which is 20 seconds of game time.
  for (int i = 0; i < 200 && doc().currentLabel() != "playPage"; ++i) rt_->advanceBy(100);
  if (!check(doc().currentLabel() == "playPage",
             "the title page follows the loading page (at '" + doc().currentLabel() + "')"))
    return false;
  check(rt_->frames() >= 100 && rt_->clock().now() - began >= 1000,
        "the loading page lasted 100 frames and a second (" + std::to_string(rt_->frames()) +
            " frames, " + std::to_string(rt_->clock().now() - began) + " ms)");
  // A short while on the title page lets its captions fetch their texts.
  rt_->advanceBy(200);
  turns(150);
  return true;
}

plat::Clip* GameInWindow::find(const std::string& path) {
  if (path == "level") return game::currentLevel();
  if (path.rfind("level.", 0) == 0) {
    plat::Clip* scene = game::currentLevel();
    // Skips the six characters of "level.", so "level.door" looks for "door" in the current level.
    return scene ? scene->find(path.substr(6)) : nullptr;
  }
  return doc().find(path);
}

std::string GameInWindow::text(const std::string& path) {
  plat::Clip* c = find(path);
  // A missing clip is a failed check here, while bounds() answers it quietly with an empty
  // rectangle.
  check(c != nullptr, "the display has " + path);
  return c ? c->text() : std::string();
}

plat::Rect GameInWindow::bounds(const std::string& path) {
  plat::Clip* c = find(path);
  return c ? c->boundsIn(nullptr) : plat::Rect{};
}

std::optional<plat::Value> GameInWindow::field(const std::string& name) {
  // The last dot parts the owner from the field: "level.door.open" is the field "open" of
  // "level.door", "shell.x" belongs to the document, and a name without a dot to the level.
  auto dot = name.rfind('.');
  std::string owner = dot == std::string::npos ? "level" : name.substr(0, dot);
  plat::Clip* c = owner == "shell" ? &doc() : find(owner);
  if (!c) return std::nullopt;
  return c->field(dot == std::string::npos ? name : name.substr(dot + 1));
}

bool GameInWindow::screenshot(const fs::path& file) {
  return check(window_->saveScreenshot(file), "saves " + file.string());
}

void GameInWindow::checkNoErrors(const std::string& when) {
  // Each error becomes a failed check of its own.
  for (const auto& e : rt_->errors()) check(false, when + ": the game reported: " + e);
}

}  // namespace wintools
