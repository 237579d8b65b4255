#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "render/Pixels.h"

namespace render {

// The picture as a PNG file's bytes: 8-bit RGBA, no interlacing.
std::vector<std::uint8_t> EncodePng(const Pixels& pixels);

// Writes the picture to `file`, replacing it; throws naming the file when it
// cannot be written, and leaves no half-written file behind.
void WritePng(const std::filesystem::path& file, const Pixels& pixels);

}  // namespace render
