#include "app/game/game_setup.h"

#include <iostream>

#include "levels/registry.h"
#include "platform/quoted_text.h"
#include "shell/mainclass.h"
#include "shell/register.h"

namespace game {

namespace {

// A message about a start-up file quotes the file's own words (a clip's name, a JSON token):
// escaped and cut, so that it stays one readable line.
constexpr std::size_t kMessageChars = 400;
SetupError setupError(const char* message) {
  return SetupError(plat::quoteForMessage(message, kMessageChars));
}

}  // namespace

std::unique_ptr<plat::Runtime> prepareRuntime(const GameOptions& options) {
  plat::Settings settings;
  try {
    settings = plat::Settings::load(options.assets / "settings.json");
  } catch (const std::runtime_error& e) {
    throw setupError(e.what());
  }
  if (options.nameTags) settings.nameTags = true;
  auto rt = std::make_unique<plat::Runtime>(std::move(settings), options.headless);
  rt->saveFolder = options.saveDir;
  if (rt->saveFolder.empty()) {
    if (auto folder = plat::SaveRecord::defaultFolder("plonvik")) {
      rt->saveFolder = *folder;
    } else {
      std::cerr << "plonvik: no save folder: neither XDG_DATA_HOME nor HOME is an absolute path "
                   "and the password database gives no home; progress will not be saved this "
                   "run (--save-dir DIR chooses a folder)\n";
    }
  }
  // The C++ classes come first so that the manifests' check of placed classes knows them.
  shell::registerClasses(rt->library());
  levels::registerLevels(rt->library());
  const std::filesystem::path pack = options.manifestPack.value_or(PLONVIK_MANIFEST_PACK);
  std::string packFault;
  try {
    packFault = rt->library().loadManifests(options.assets, pack);
  } catch (const plat::ManifestError& e) {
    throw setupError(e.what());
  }
  // The game plays on as well from the JSON, only a little later: said once, not stopped for.
  if (!packFault.empty())
    std::cerr << plat::quoteForMessage("manifests: the pack " + pack.string() + " " + packFault +
                                           "; reading the JSON instead",
                                       kMessageChars)
              << "\n";
  return rt;
}

void startDocument(plat::Runtime& rt) {
  plat::ClipPtr doc = rt.library().create("Mainclass");
  if (!doc) throw SetupError("the library has no class 'Mainclass'");
  rt.setRoot(std::move(doc));
}

std::unique_ptr<plat::Runtime> startGame(const GameOptions& options) {
  auto rt = prepareRuntime(options);
  startDocument(*rt);
  return rt;
}

// Looks the document object up again on each call, so the answer follows a change of level. The
// pointer is borrowed: ask again rather than keep it while the game runs on.
plat::Clip* currentLevel() {
  shell::Mainclass* doc = shell::findMainclass();
  return doc ? doc->bgClip.get() : nullptr;
}

}  // namespace game
