#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "shell/lang/languages.h"

namespace shell {

// Where a language's table lies below the asset folder.
std::filesystem::path languageTablePath(const std::filesystem::path& assetDir,
                                        const Language& language);

// A table file's bytes exactly as stored (byte-order mark included); nullopt when the file
// cannot be read, with the reason in why (a missing file, a folder, a device, one too large).
std::optional<std::string> loadLanguageTable(const std::filesystem::path& file,
                                             std::string* why = nullptr);

// Looks one key up in a table's bytes. `key` carries its final "=" ("IDS_TR_PLAY="), so
// "IDS_TR_LEVEL_1=" never finds the line of IDS_TR_LEVEL_10. The first line that begins with the
// key wins; its value is returned with its blanks, up to the line's end or a "|". nullopt when no
// line matches: the caller then leaves its text as it was.
std::optional<std::string> getLanguage(std::string_view tableBytes, std::string_view key);

}  // namespace shell
