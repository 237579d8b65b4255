/*
 * Checks screenshot file names, and saves and loads pictures through SDL_image. CheckPngFile can
 * refuse a name before there is a picture to write. WritePng wraps the pixels in a surface, saves
 * it under a partial name and renames that to the target, while ReadPng turns whatever layout was
 * loaded into tightly packed RGBA rows.
 */
#include "render/PngWriting.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#include <SDL_image.h>

namespace render {

namespace {

std::string Lower(std::string text) {
  // tolower is undefined for negative values, which a plain char can have, hence the unsigned
  // parameter.
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void CheckPngFile(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  // Case does not matter, so "shot.PNG" passes, while "shot" is refused as having no file type.
  if (Lower(extension) != ".png") {
    throw std::runtime_error("cannot write " + file.string() + ": " +
                             (extension.empty() ? std::string("no file type given")
                                                : "unknown picture type '" + extension + "'") +
                             " (screenshots are PNG files: name it .png)");
  }
  const std::filesystem::path folder = file.parent_path();
  std::error_code error;
  // An empty parent means the current folder and needs no check. With the error code, a failed
  // lookup counts as a missing folder instead of throwing an exception of its own.
  if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
    throw std::runtime_error("cannot write " + file.string() + ": the folder " + folder.string() +
                             " does not exist");
  }
}

void WritePng(const std::filesystem::path& file, const Pixels& pixels) {
  if (pixels.width <= 0 || pixels.height <= 0) {
    throw std::runtime_error("cannot write " + file.string() + ": the picture has no pixels");
  }
  // The surface borrows the pixels without copying, so `pixels.rgba` must outlive it and hold four
  // bytes per pixel. The const_cast is there because SDL takes a plain pointer; saving only reads.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height, 32,
      pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  // Written beside the file first, so a failure leaves no half-written file.
  const std::filesystem::path partial = file.string() + ".partial";
  const bool written = IMG_SavePNG(surface, partial.c_str()) == 0;
  SDL_FreeSurface(surface);
  std::error_code error;
  if (!written) {
    // Copied before the cleanup, because SDL keeps its error text in a buffer that later calls may
    // overwrite.
    const std::string reason = IMG_GetError();
    std::filesystem::remove(partial, error);
    throw std::runtime_error("cannot write " + file.string() + ": " + reason);
  }
  std::filesystem::rename(partial, file, error);
  if (error) {
    std::filesystem::remove(partial, error);
    throw std::runtime_error("cannot write " + file.string() + ": " + error.message());
  }
}

Pixels ReadPng(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) throw std::runtime_error("cannot read " + file.string() + ": " + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed before the check below, so a failed conversion does not leak the loaded surface.
  SDL_FreeSurface(loaded);
  if (!rgba) throw std::runtime_error("cannot read " + file.string() + ": " + SDL_GetError());
  Pixels pixels{rgba->w, rgba->h, {}};
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  pixels.rgba.resize(row * rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because a surface's pitch may be larger than its width times four, and
    // Pixels has no room for padding.
    std::memcpy(
        pixels.rgba.data() + row * y,
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(rgba->pitch) * y,
        row);
  }
  SDL_FreeSurface(rgba);
  return pixels;
}

}  // namespace render
