// One fuzz target as a libFuzzer program (the `fuzz` preset, built with clang): the target is
// chosen at build time by PLONVIK_FUZZ_TARGET. An empty corpus folder named on the command line
// is first filled with the target's seeds, so a run starts from the game's own files.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "tests/reliability/fuzz_targets.h"

namespace {

const fuzz::Target& chosen() {
  for (const fuzz::Target& t : fuzz::targets())
    if (std::string_view(t.name) == PLONVIK_FUZZ_TARGET) return t;
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  namespace fs = std::filesystem;
  for (int i = 1; i < *argc; ++i) {
    const char* arg = (*argv)[i];
    std::error_code ec;
    if (arg[0] == '-' || !fs::is_directory(arg, ec) || !fs::is_empty(arg, ec)) continue;
    int n = 0;
    for (const std::string& seed : chosen().seeds())
      std::ofstream(fs::path(arg) / ("seed-" + std::to_string(++n)), std::ios::binary) << seed;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chosen().run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
