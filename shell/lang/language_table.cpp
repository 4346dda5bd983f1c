#include "shell/lang/language_table.h"

#include "platform/bounded_file.h"

namespace shell {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::filesystem::path languageTablePath(const std::filesystem::path& assetDir,
                                        const Language& language) {
  return assetDir / "lang" / language.fileName;
}

std::optional<std::string> loadLanguageTable(const std::filesystem::path& file, std::string* why) {
  plat::FileRead read = plat::readBoundedFile(file, plat::kLanguageTableMaxBytes);
  if (!read.ok()) {
    if (why) *why = read.why();
    return std::nullopt;
  }
  return std::move(read.bytes);
}

std::optional<std::string> getLanguage(std::string_view tableBytes, std::string_view key) {
  std::string_view text = tableBytes;
  // The mark is not part of the first line; without dropping it the first key would never match.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  while (true) {
    const std::size_t lineEnd = text.find('\n');
    const std::string_view line = text.substr(0, lineEnd);
    const std::string_view entry = line.substr(0, line.find('|'));
    // A line holding the key twice is not an entry for it.
    if (entry.starts_with(key) && entry.find(key, 1) == std::string_view::npos) {
      return std::string(entry.substr(key.size()));
    }
    if (lineEnd == std::string_view::npos) return std::nullopt;
    text.remove_prefix(lineEnd + 1);
  }
}

}  // namespace shell
