#pragma once

#include <cstdint>
#include <vector>

#include "render/Rgba8.h"

namespace render {

// A picture in memory: rows from the top, four bytes per pixel (red, green,
// blue, alpha).
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Rgba8 At(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
  }
};

}  // namespace render
