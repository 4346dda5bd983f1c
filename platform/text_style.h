#pragma once
#include <cstdint>
#include <string>

namespace plat {

struct TextStyle {
  double size = 20;
  std::uint32_t colour = 0x000000;  // 0xRRGGBB
  std::string align = "center";     // left, center or right
  bool bold = false;
};

}  // namespace plat
