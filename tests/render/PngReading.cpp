/*
 * Turns PNG bytes back into RGBA pixels. DecodePng walks the chunks, verifies their checksums and
 * gathers the compressed data until IEND, then unpacks it in one go and lets Unfilter undo the
 * prediction of the rows. ReadPng loads a file and hands its bytes over. A check that fails throws
 * std::runtime_error, so no partly decoded picture is returned.
 */
#include "PngReading.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <zlib.h>

namespace render_testing {

namespace {

// The bytes are widened before shifting, because a byte promoted to int could shift its top bit
// into the sign.
std::uint32_t BigEndian(const std::uint8_t* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) |
         std::uint32_t{at[3]};
}

// Takes the neighbour closest to the guess, with ties going to left, then up, as the encoder does.
// For left 50, up 80 and upLeft 60 the guess is 70, the distances are 20, 10 and 10, and up wins.
std::uint8_t Paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left);
  const int toUp = std::abs(guess - up);
  const int toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
  return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

void Unfilter(const std::vector<std::uint8_t>& rows, render::Pixels& pixels) {
  // A row in the unpacked data is one filter byte followed by four bytes per pixel, hence stride +
  // 1 on the input side only.
  const std::size_t stride = static_cast<std::size_t>(pixels.width) * 4;
  if (rows.size() != (stride + 1) * pixels.height) throw std::runtime_error("wrong image size");
  pixels.rgba.resize(stride * pixels.height);
  for (int y = 0; y < pixels.height; ++y) {
    const std::uint8_t filter = rows[y * (stride + 1)];
    const std::uint8_t* in = rows.data() + y * (stride + 1) + 1;
    std::uint8_t* out = pixels.rgba.data() + y * stride;
    // Prediction uses bytes already decoded, not the filtered input, so rows must go downwards and
    // bytes rightwards. Neighbours outside the picture count as 0.
    const std::uint8_t* above = y > 0 ? out - stride : nullptr;
    for (std::size_t i = 0; i < stride; ++i) {
      const int left = i >= 4 ? out[i - 4] : 0;
      const int up = above ? above[i] : 0;
      const int upLeft = above && i >= 4 ? above[i - 4] : 0;
      int value = in[i];
      switch (filter) {
        case 0:
          break;
        case 1:
          value += left;
          break;
        case 2:
          value += up;
          break;
        case 3:
          value += (left + up) / 2;
          break;
        case 4:
          value += Paeth(left, up, upLeft);
          break;
        default:
          throw std::runtime_error("unknown row filter " + std::to_string(filter));
      }
      // Narrowing keeps the sum modulo 256, which the filters rely on: 200 + 100 becomes 44.
      out[i] = static_cast<std::uint8_t>(value);
    }
  }
}

}  // namespace

render::Pixels DecodePng(const std::vector<std::uint8_t>& bytes) {
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin())) {
    throw std::runtime_error("no PNG signature");
  }
  render::Pixels pixels;
  std::vector<std::uint8_t> packed;
  bool ended = false;
  for (std::size_t at = 8; at < bytes.size() && !ended;) {
    // A chunk has 12 bytes around its data: length, type and checksum, four each. They must be
    // there before the length can be read.
    if (at + 12 > bytes.size()) throw std::runtime_error("cut-off chunk");
    const std::uint32_t length = BigEndian(&bytes[at]);
    if (at + 12 + length > bytes.size()) throw std::runtime_error("cut-off chunk");
    const std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
    const std::uint8_t* data = &bytes[at + 8];
    // The checksum covers the type and the data but not the length field.
    const uLong crc = crc32(0L, &bytes[at + 4], length + 4);
    if (crc != BigEndian(data + length)) throw std::runtime_error("bad checksum in " + type);
    if (type == "IHDR") {
      pixels.width = static_cast<int>(BigEndian(data));
      pixels.height = static_cast<int>(BigEndian(data + 4));
      if (data[8] != 8 || data[9] != 6 || data[12] != 0) {
        throw std::runtime_error("not 8-bit RGBA without interlacing");
      }
    } else if (type == "IDAT") {
      // One compressed stream may be split over several chunks at any byte, so the pieces are
      // joined before unpacking.
      packed.insert(packed.end(), data, data + length);
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  if (!ended) throw std::runtime_error("no IEND chunk");
  std::vector<std::uint8_t> rows((static_cast<std::size_t>(pixels.width) * 4 + 1) * pixels.height);
  uLongf size = rows.size();
  // `size` goes in as the buffer's capacity and comes back as the bytes written, so both too much
  // and too little data are caught.
  if (uncompress(rows.data(), &size, packed.data(), packed.size()) != Z_OK || size != rows.size()) {
    throw std::runtime_error("image data does not unpack to its size");
  }
  Unfilter(rows, pixels);
  return pixels;
}

render::Pixels ReadPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + file.string());
  return DecodePng(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace render_testing
