#include "tests/window/pictures.h"

#include <SDL_image.h>

#include <cstdlib>
#include <set>

#include "tests/window/tool_checks.h"

namespace wintools {

Picture::Picture(const std::filesystem::path& file) {
  SDL_Surface* read = IMG_Load(file.string().c_str());
  check(read != nullptr, "the screenshot " + file.string() + " loads");
  if (!read) return;
  surface_ = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(read);
}

Picture::~Picture() {
  if (surface_) SDL_FreeSurface(surface_);
}

std::uint32_t Picture::at(int x, int y) const {
  auto* row = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch;
  return *reinterpret_cast<Uint32*>(row + x * 4) & 0xFFFFFF;
}

bool near(std::uint32_t a, std::uint32_t b) {
  auto d = [&](int shift) { return std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)); };
  return d(16) <= 24 && d(8) <= 24 && d(0) <= 24;
}

std::size_t colourCount(const Picture& p) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < p.height(); y += 3)
    for (int x = 0; x < p.width(); x += 3) colours.insert(p.at(x, y));
  return colours.size();
}

int differingPixels(const Picture& a, const Picture& b, const plat::Rect& design, int designW,
                    int designH) {
  if (!a.loaded() || !b.loaded() || a.width() != b.width() || a.height() != b.height()) return -1;
  int n = 0;
  a.each(design, designW, designH,
         [&](int x, int y, std::uint32_t c) { n += !near(c, b.at(x, y)); });
  return n;
}

}  // namespace wintools
