/*
 * Writes small generated pictures as PNG files, reads them back with the test support's reader and
 * compares the bytes. The failure cases check that a bad place or a bad picture ends in an
 * exception and leaves no file behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PngReading.h"
#include "render/PngFile.h"
#include "support/TempDir.h"

namespace {

using render::Pixels;

// Rows that differ from each other and within themselves, with alpha, so
// every byte of the filtering shows.
Pixels Gradient(int width, int height) {
  Pixels pixels{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.rgba.insert(
          pixels.rgba.end(),
          {static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 11),
           static_cast<std::uint8_t>((x ^ y) * 5), static_cast<std::uint8_t>(255 - x)});
    }
  }
  return pixels;
}

TEST(PngFile, WrittenPictureReadsBackPixelForPixel) {
  const testing_support::TempDir dir;
  const Pixels picture = Gradient(13, 7);
  render::WritePng(dir / "shot.png", picture);
  const Pixels back = render_testing::ReadPng(dir / "shot.png");
  EXPECT_EQ(back.width, 13);
  EXPECT_EQ(back.height, 7);
  EXPECT_EQ(back.rgba, picture.rgba);
  // The name with .partial must be gone once the write has succeeded.
  EXPECT_FALSE(std::filesystem::exists(dir / "shot.png.partial"));
}

TEST(PngFile, UnwritablePlaceNamesTheFileAndLeavesNothing) {
  const testing_support::TempDir dir;
  // The parent folder is never created, so opening the file for writing has to fail.
  const std::filesystem::path file = dir / "missing" / "shot.png";
  try {
    render::WritePng(file, Gradient(2, 2));
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(PngFile, PictureWithoutPixelsIsRefused) {
  // The empty buffer agrees with 0 by 5, so it is the zero width that gets this one refused.
  EXPECT_THROW(render::EncodePng(Pixels{0, 5, {}}), std::invalid_argument);
  // Two by two pixels of four bytes need 16 bytes; 15 is one short.
  EXPECT_THROW(render::EncodePng(Pixels{2, 2, std::vector<std::uint8_t>(15)}),
               std::invalid_argument);
}

}  // namespace
