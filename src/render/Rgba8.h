#pragma once

#include <cstdint>

namespace render {

// A pixel's colour as a picture stores it: sRGB bytes.
struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

}  // namespace render
