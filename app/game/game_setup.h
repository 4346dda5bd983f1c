#pragma once
// Start-up of one run of the game: settings, save folder, clip classes, manifests and the
// document object, shared by the window, the headless runner and the demo.
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/runtime.h"

namespace game {

struct GameOptions {
  std::filesystem::path assets;   // holds settings.json and manifest/*.json
  std::filesystem::path saveDir;  // empty: the user's data folder, if one is found
  bool headless = true;
  bool nameTags = false;  // turns the settings' name tags on
  // The manifests converted by the build, used when they were made from assets' own files;
  // unset: the build's pack; an empty path: always the JSON.
  std::optional<std::filesystem::path> manifestPack = std::nullopt;
};

// A start-up file that cannot be used. The message names the file, and for a manifest the
// clip and the field.
struct SetupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A runtime with the settings, the save folder and every class and manifest loaded, but no
// document object yet: the window installs its services in between. Throws SetupError.
std::unique_ptr<plat::Runtime> prepareRuntime(const GameOptions& options);
// Creates the document object "Mainclass" and makes it the root. Throws SetupError.
void startDocument(plat::Runtime& rt);
// Both steps.
std::unique_ptr<plat::Runtime> startGame(const GameOptions& options);

// The level scene the document object hosts now, or null.
plat::Clip* currentLevel();

}  // namespace game
