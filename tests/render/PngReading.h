#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "render/Pixels.h"

namespace render_testing {

// Reads back an 8-bit RGBA PNG, checking every chunk's checksum; throws
// saying what is wrong with the bytes.
render::Pixels DecodePng(const std::vector<std::uint8_t>& bytes);
render::Pixels ReadPng(const std::filesystem::path& file);

}  // namespace render_testing
