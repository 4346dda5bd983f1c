// Converts the clip manifests of an asset folder at build time: reads and checks them as the
// game does (with every C++ class registered), then writes the pack the game loads instead.
//   plonvik_pack_manifests ASSET_DIR PACK_FILE
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/game/game_setup.h"
#include "platform/manifest_pack.h"
#include "platform/quoted_text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: plonvik_pack_manifests ASSET_DIR PACK_FILE\n";
    return 2;
  }
  std::filesystem::path assets = argv[1], pack = argv[2];
  try {
    game::GameOptions options;
    options.assets = assets;
    options.saveDir = std::filesystem::temp_directory_path();  // never written
    options.manifestPack = std::filesystem::path();            // the JSON itself
    auto rt = game::prepareRuntime(options);
    auto fingerprint = plat::manifestFingerprint(plat::manifestFiles(assets));
    if (!fingerprint) throw std::runtime_error("the manifests changed while they were read");
    std::string bytes = plat::writeManifestPack(*fingerprint, rt->library().manifestClasses());
    auto part = pack;
    part += ".part";
    {
      std::ofstream out(part, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      if (!out.flush()) throw std::runtime_error(plat::quotePath(part) + ": cannot be written");
    }
    std::filesystem::rename(part, pack);
  } catch (const std::exception& e) {
    std::cerr << "plonvik_pack_manifests: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
