#pragma once
// Colours and scales shared by the renderer and the look painter.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/geometry.h"

namespace frontend {

inline Uint8 toByte(double v) {
  return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L));
}

// 0xRRGGBB at an alpha between 0 and 1.
inline SDL_Color rgb(std::uint32_t colour, double alpha = 1) {
  return {static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
          static_cast<Uint8>(colour), toByte(alpha * 255)};
}

inline SDL_Color withAlpha(SDL_Color c, double alpha) {
  return {c.r, c.g, c.b, toByte(alpha * 255)};
}

inline SDL_Color shaded(SDL_Color c, double factor) {
  return {toByte(c.r * factor), toByte(c.g * factor), toByte(c.b * factor), c.a};
}

// a moved a fraction t of the way to b, keeping a's alpha.
inline SDL_Color mix(SDL_Color a, SDL_Color b, double t) {
  return {toByte(a.r + (b.r - a.r) * t), toByte(a.g + (b.g - a.g) * t),
          toByte(a.b + (b.b - a.b) * t), a.a};
}

inline double luminance(SDL_Color c) {
  return (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255;
}

// Pixels per local unit along the clip's own axes.
inline double pixelsPerX(const plat::Matrix& m) {
  return std::hypot(m.a, m.b);
}
inline double pixelsPerY(const plat::Matrix& m) {
  return std::hypot(m.c, m.d);
}

}  // namespace frontend
