#include "platform/quoted_text.h"

#include <cstdio>

namespace plat {

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there are not one; the
// character in cp.
std::size_t utf8Length(std::string_view s, std::size_t i, unsigned& cp) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i);
  std::size_t n = b < 0x80           ? 1
                  : (b >> 5) == 0x6  ? 2
                  : (b >> 4) == 0xE  ? 3
                  : (b >> 3) == 0x1E ? 4
                                     : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  cp = n == 1 ? b : b & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (byte(i + k) & 0x3F);
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  static const unsigned kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
  return n;
}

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

}  // namespace plat
