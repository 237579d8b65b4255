/*
 * Encodes a picture in memory as PNG and stores it on disk. EncodePng checks the picture, filters
 * its rows, compresses them with zlib in one go and wraps the result in a header, a single data
 * chunk and an end chunk. WritePng encodes before it touches the disk, then writes a partial file
 * beside the target and renames it, so an existing picture stays until the new one is complete.
 */
#include "render/PngFile.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include <zlib.h>

namespace render {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kFilterUp = 2;  // each byte less the one above it: flat areas pack well

// PNG stores its numbers with the highest byte first: 0x01020304 becomes 1, 2, 3, 4.
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The type is four letters plus the literal's closing zero, which is not written. The length
// counts the data alone, while the checksum covers type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5],
              const std::vector<std::uint8_t>& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // An index, because the inserts below may move the buffer and leave a pointer dangling.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Every row starts with a byte naming its filter, so a row two pixels wide takes 9 bytes. The
// first row is stored as it is, having none above it.
std::vector<std::uint8_t> FilteredRows(const Pixels& pixels) {
  const std::size_t stride = static_cast<std::size_t>(pixels.width) * 4;
  std::vector<std::uint8_t> rows;
  rows.reserve((stride + 1) * pixels.height);
  for (int y = 0; y < pixels.height; ++y) {
    rows.push_back(y == 0 ? 0 : kFilterUp);
    const std::uint8_t* row = pixels.rgba.data() + stride * y;
    for (std::size_t i = 0; i < stride; ++i) {
      // The difference wraps modulo 256: 3 below 5 is stored as 254, and a reader gets 3 back from
      // 5 + 254 = 259.
      rows.push_back(y == 0 ? row[i] : static_cast<std::uint8_t>(row[i] - row[i - stride]));
    }
  }
  return rows;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Pixels& pixels) {
  // FilteredRows trusts these sizes when it reads through raw pointers, so a buffer that does not
  // match must stop here.
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
    throw std::invalid_argument(
        "a PNG needs a picture with pixels, got " + std::to_string(pixels.width) + " x " +
        std::to_string(pixels.height) + " with " + std::to_string(pixels.rgba.size()) + " bytes");
  }
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(pixels.width));
  PutBigEndian(header, static_cast<std::uint32_t>(pixels.height));
  header.insert(header.end(),
                {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, standard filters, no interlace

  const std::vector<std::uint8_t> rows = FilteredRows(pixels);
  // The bound is the worst case; compress2 replaces it with the size really used, to which the
  // buffer is then cut.
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("cannot compress the picture");
  }
  packed.resize(packedSize);

  std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

void WritePng(const std::filesystem::path& file, const Pixels& pixels) {
  const std::vector<std::uint8_t> bytes = EncodePng(pixels);
  std::filesystem::path partial = file;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out write errors, such as a full disk, while they can still be reported. A
    // failed open ends up here too, as the stream stays in its failed state.
    if (!out.flush()) {
      // Closed first, since Windows does not delete a file that is still open.
      out.close();
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      throw std::runtime_error("cannot write the picture to " + file.string());
    }
  }
  std::error_code renamed;
  // The block above has closed the stream by now, so the file is complete before it takes the
  // target's name.
  std::filesystem::rename(partial, file, renamed);
  if (renamed) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw std::runtime_error("cannot write the picture to " + file.string() + ": " +
                             renamed.message());
  }
}

}  // namespace render
