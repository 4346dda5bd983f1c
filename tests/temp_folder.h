#pragma once
// A folder of the tests' own: made fresh and empty under the temporary folder with a name no
// other test, run or parallel case shares, and removed with all it holds when it goes.
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testfs {

class TempFolder {
 public:
  // `tag` names the folder for whoever finds one left by a killed run; `base` is where it goes.
  explicit TempFolder(const std::string& tag,
                      const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
    std::string pattern = (base / ("plonvik_" + tag + ".XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
      throw std::runtime_error("no temporary folder at " + pattern + ": " +
                               std::generic_category().message(errno));
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& rel) const { return path_ / rel; }

 private:
  std::filesystem::path path_;
};

}  // namespace testfs
