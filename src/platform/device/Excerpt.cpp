#include "platform/device/Excerpt.h"

namespace platform {

namespace {
constexpr std::size_t kLongestQuoted = 64;
}

std::string QuotedExcerpt(std::string_view text) {
  if (text.size() <= kLongestQuoted) return "\"" + std::string(text) + "\"";
  // Cut before a UTF-8 continuation byte, never inside a character.
  std::size_t cut = kLongestQuoted;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + std::string(text.substr(0, cut)) + "...\" (" + std::to_string(text.size()) +
         " bytes)";
}

}  // namespace platform
