#pragma once
// Outside input (a script's word, a file's bytes) quoted in a message so that the message stays
// one readable line whatever the input holds.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

// Valid UTF-8 is kept; control bytes, invalid bytes and a backslash are escaped (\x00, \n,
// \xff, \\); the text is cut after maxChars characters and marked with "...".
std::string quoteForMessage(std::string_view text, std::size_t maxChars = 60);

// A file or folder name in a message: escaped the same way, never cut, as a name is only of use
// whole.
std::string quotePath(const std::filesystem::path& path);

}  // namespace plat
