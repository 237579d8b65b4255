// Save codes from arbitrary text: any text is read or refused with a
// SaveCodeError, never a crash or another exception, and whatever is read
// encodes to a code that reads back the same.
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "Require.h"
#include "platform/store/SaveCode.h"

namespace {

bool Same(const platform::StoredValue& a, const platform::StoredValue& b) {
  const float* x = std::get_if<float>(&a);
  const float* y = std::get_if<float>(&b);
  if (x && y) {
    return (std::isnan(*x) && std::isnan(*y)) ||
           std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
  }
  return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::SaveCodeContents read;
  try {
    read = platform::DecodeSaveCode(text);
  } catch (const platform::SaveCodeError&) {
    return 0;
  }
  const platform::SaveCodeContents again = platform::DecodeSaveCode(platform::EncodeSaveCode(read));
  Require(again.made == read.made && again.entries.size() == read.entries.size());
  for (const auto& [key, value] : read.entries) {
    const auto found = again.entries.find(key);
    Require(found != again.entries.end() && Same(found->second, value));
  }
  return 0;
}
