#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// A 64-bit FNV-1a digest of `bytes` as 16 lowercase hexadecimal characters:
// enough to tell one table file or save from another, not a guard against
// anyone forging one.
std::string ContentHash(std::span<const std::uint8_t> bytes);

}  // namespace platform
