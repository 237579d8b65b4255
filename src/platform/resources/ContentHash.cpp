/*
 * Folds each byte into a 64-bit state, xor before multiply, so byte order matters; empty input
 * gives the starting value.
 */
#include "platform/resources/ContentHash.h"

#include <cstdio>

namespace platform {

std::string ContentHash(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const std::uint8_t byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001b3ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace platform
