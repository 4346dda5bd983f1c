#include "platform/quoted_text.h"

#include <cstdio>

#include "platform/utf8.h"

namespace plat {

namespace {

// Characters that print as nothing or break the line: a message names them.
bool invisible(unsigned cp) {
  return (cp >= 0x80 && cp <= 0x9F) || (cp >= 0x200B && cp <= 0x200F) || cp == 0x2028 ||
         cp == 0x2029 || cp == 0xFEFF;
}

}  // namespace

std::string quoteForMessage(std::string_view text, std::size_t maxChars) {
  std::string out;
  std::size_t chars = 0, i = 0;
  while (i < text.size()) {
    if (chars == maxChars) {
      out += "...";
      break;
    }
    unsigned char b = static_cast<unsigned char>(text[i]);
    unsigned cp = 0;
    std::size_t n = utf8Length(text, i, cp);
    if (b == '\\') {
      out += "\\\\";
    } else if (n == 1 && b >= 0x20 && b != 0x7F) {
      out += static_cast<char>(b);
    } else if (n > 1 && invisible(cp)) {
      char esc[12];
      std::snprintf(esc, sizeof esc, "\\u%04x", cp);
      out += esc;
    } else if (n > 1) {
      out.append(text.substr(i, n));
    } else {
      char esc[8];
      if (b == '\n')
        std::snprintf(esc, sizeof esc, "\\n");
      else if (b == '\t')
        std::snprintf(esc, sizeof esc, "\\t");
      else if (b == '\r')
        std::snprintf(esc, sizeof esc, "\\r");
      else
        std::snprintf(esc, sizeof esc, "\\x%02x", b);
      out += esc;
      n = 1;
    }
    i += n;
    ++chars;
  }
  return out;
}

std::string quotePath(const std::filesystem::path& path) {
  return quoteForMessage(path.native(), std::string::npos);
}

}  // namespace plat
