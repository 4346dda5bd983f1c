#pragma once
// The play scripts the headless runner plays: every one below tests/scripts but those of
// tests/scripts/stand_in, which play the shell around stand-in levels in-process. In name
// order: NAME.1.play comes before NAME.2.play, which plays on the save record the first left.
#include <algorithm>
#include <filesystem>
#include <vector>

namespace bench {

inline std::vector<std::filesystem::path> headlessScripts(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> out;
  for (auto it = std::filesystem::recursive_directory_iterator(dir);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && it->path() == dir / "stand_in") it.disable_recursion_pending();
    if (it->path().extension() == ".play") out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace bench
