#pragma once
// UTF-8 as the JSON reader takes it: no overlong forms, no surrogates, nothing past U+10FFFF.
#include <cstddef>
#include <string_view>

namespace plat {

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there are not one; the
// character in cp.
std::size_t utf8Length(std::string_view s, std::size_t i, unsigned& cp);

// Whether the whole text is valid UTF-8.
bool isUtf8(std::string_view s);

}  // namespace plat
