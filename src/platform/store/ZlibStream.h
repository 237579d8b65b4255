#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The zlib stream format (RFC 1950) and its CRC-32, through stb's encoder
// and decoder, so that the desktop and the browser build read and write the
// same bytes without a zlib of their own.
std::string ZlibCompress(std::string_view bytes);

struct Inflated {
  enum class Problem { kNone, kTooLarge, kDamaged };
  std::string bytes;
  Problem problem = Problem::kNone;
};
// Unpacks at most `limit` bytes; a stream that would unpack to more is
// refused as kTooLarge, having taken no more memory than that.
Inflated ZlibDecompress(std::string_view stream, std::size_t limit);

// The CRC-32 of zlib and PNG.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace platform
