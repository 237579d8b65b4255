#include "platform/store/ZlibStream.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

// stb's implementations, kept to this file; their own code is not held to
// this project's warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace platform {

namespace {

// stb's encoder at its most thorough that stays quick on a save's few KiB.
constexpr int kQuality = 9;
// The first guess at the unpacked size: JSON packs about tenfold.
constexpr std::size_t kGuessFactor = 10;
constexpr std::size_t kLeastGuess = 4096;

}  // namespace

std::string ZlibCompress(std::string_view bytes) {
  // stb writes no block at all for nothing, which zlib refuses: the stream
  // of one empty final block instead.
  if (bytes.empty()) return std::string("\x78\x01\x03\x00\x00\x00\x00\x01", 8);
  int size = 0;
  unsigned char* packed =
      stbi_zlib_compress(reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data())),
                         static_cast<int>(bytes.size()), &size, kQuality);
  if (!packed) throw std::runtime_error("cannot compress the save");
  std::string stream(reinterpret_cast<const char*>(packed), static_cast<std::size_t>(size));
  STBIW_FREE(packed);
  return stream;
}

Inflated ZlibDecompress(std::string_view stream, std::size_t limit) {
  const std::size_t most = std::min<std::size_t>(limit, INT_MAX);
  if (stream.size() > static_cast<std::size_t>(INT_MAX)) return {{}, Inflated::Problem::kTooLarge};
  // Into a buffer that doubles while the stream fills it, the last one of
  // the limit: never more memory than the limit, and at most twice the work.
  std::size_t room = std::min(most, std::max(stream.size() * kGuessFactor, kLeastGuess));
  while (true) {
    std::string bytes(room, '\0');
    const int size = stbi_zlib_decode_buffer(bytes.data(), static_cast<int>(room), stream.data(),
                                             static_cast<int>(stream.size()));
    if (size >= 0) {
      bytes.resize(static_cast<std::size_t>(size));
      return {std::move(bytes)};
    }
    if (std::strcmp(stbi_failure_reason(), "output buffer limit") != 0) {
      return {{}, Inflated::Problem::kDamaged};
    }
    if (room == most) return {{}, Inflated::Problem::kTooLarge};
    room = std::min(most, room * 2);
  }
}

std::uint32_t Crc32(std::string_view bytes) {
  return stbiw__crc32(reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data())),
                      static_cast<int>(bytes.size()));
}

}  // namespace platform
