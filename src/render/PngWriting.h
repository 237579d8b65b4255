#pragma once

#include <filesystem>

#include "render/Pixels.h"

namespace render {

// Refuses, naming it, a file that cannot take a picture: not a .png, or in
// a folder that does not exist.
void CheckPngFile(const std::filesystem::path& file);

// Writes the picture to `file` as PNG (SDL2_image), replacing it; throws
// naming the file when it cannot be written, and leaves no half-written
// file behind.
void WritePng(const std::filesystem::path& file, const Pixels& pixels);

// Reads a PNG file back as RGBA; throws naming the file when it cannot.
Pixels ReadPng(const std::filesystem::path& file);

}  // namespace render
