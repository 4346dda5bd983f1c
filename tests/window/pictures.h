#pragma once
// Saved screenshots read back for checking: what the picture shows in a place of the design
// area, and how much two pictures differ there.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "platform/geometry.h"

namespace wintools {

class Picture {
 public:
  // A picture that fails to load says so as a failed check and has no surface.
  explicit Picture(const std::filesystem::path& file);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  std::uint32_t at(int x, int y) const;  // 0xRRGGBB

  // The pixels covering a rectangle of the design area.
  template <class F>
  void each(const plat::Rect& design, int designW, int designH, F&& f) const {
    double sx = double(surface_->w) / designW, sy = double(surface_->h) / designH;
    int x0 = std::max(0, int(design.x * sx)), y0 = std::max(0, int(design.y * sy));
    int x1 = std::min(surface_->w, int((design.x + design.w) * sx));
    int y1 = std::min(surface_->h, int((design.y + design.h) * sy));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) f(x, y, at(x, y));
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Each channel within 24 of the other's: scaling blurs edges by that much.
bool near(std::uint32_t a, std::uint32_t b);

// Distinct colours over the whole picture, sampled: a blank or one-colour picture has few.
std::size_t colourCount(const Picture& p);

// Pixels of a design rectangle that differ between two pictures of the same size; -1 when the
// pictures cannot be compared.
int differingPixels(const Picture& a, const Picture& b, const plat::Rect& design, int designW,
                    int designH);

}  // namespace wintools
