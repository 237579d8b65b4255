#include "tables/Utf8.h"

namespace {
constexpr const char* kReplacement = "\xEF\xBF\xBD";

struct Lead {
  int continuations;  // -1: not a lead byte
  std::uint8_t secondLow, secondHigh;
};

// Which bytes may follow a lead byte; the narrowed second-byte ranges keep
// out overlong forms, surrogates and code points past U+10FFFF.
Lead Classify(std::uint8_t b) {
  if (b >= 0xC2 && b <= 0xDF) return {1, 0x80, 0xBF};
  if (b == 0xE0) return {2, 0xA0, 0xBF};
  if (b == 0xED) return {2, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {2, 0x80, 0xBF};
  if (b == 0xF0) return {3, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {3, 0x80, 0xBF};
  if (b == 0xF4) return {3, 0x80, 0x8F};
  return {-1, 0, 0};
}
}  // namespace

std::string DecodeUtf8(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::uint8_t b = bytes[i];
    if (b < 0x80) {
      text.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    const Lead lead = Classify(b);
    std::size_t next = i + 1;
    int matched = 0;
    std::uint8_t low = lead.secondLow, high = lead.secondHigh;
    while (matched < lead.continuations && next < bytes.size() && bytes[next] >= low &&
           bytes[next] <= high) {
      ++matched;
      ++next;
      low = 0x80;
      high = 0xBF;
    }
    if (lead.continuations > 0 && matched == lead.continuations) {
      text.append(reinterpret_cast<const char*>(bytes.data() + i), next - i);
    } else {
      // The malformed part ends before the byte that broke it, which starts afresh.
      text += kReplacement;
    }
    i = next;
  }
  return text;
}
