#pragma once
// How well one colour reads on another: the contrast ratio as the web's accessibility
// guidelines reckon it, from 1 (the same) to 21 (black on white); text wants 4.5 at least.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace looks {

inline double luminance(std::uint32_t c) {
  auto channel = [](std::uint32_t v) {
    double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((c >> 16) & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) +
         0.0722 * channel(c & 0xFF);
}

inline double contrast(std::uint32_t a, std::uint32_t b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace looks
