#pragma once

#include <cstdint>
#include <span>
#include <string>

// Decodes UTF-8 text, replacing each malformed sequence with U+FFFD, so that
// what comes out is always valid UTF-8.
std::string DecodeUtf8(std::span<const std::uint8_t> bytes);
