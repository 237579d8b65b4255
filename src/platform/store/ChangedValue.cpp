/*
 * Puts a value into a store's map only when it differs from the one held; the result tells a store
 * whether there is anything to commit.
 */
#include "platform/store/ChangedValue.h"

#include <bit>
#include <cstdint>
#include <utility>
#include <variant>

namespace platform {

namespace {

bool SameValue(const StoredValue& a, const StoredValue& b) {
  const float* x = std::get_if<float>(&a);
  const float* y = std::get_if<float>(&b);
  if (x && y) return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
  // Variants compare by kind first, so an int 1 over a float 1 is a change.
  return a == b;
}

}  // namespace

bool WriteIfChanged(std::unordered_map<std::string, StoredValue>& values, const std::string& key,
                    StoredValue value) {
  const auto found = values.find(key);
  if (found == values.end()) {
    values.emplace(key, std::move(value));
  } else if (!SameValue(found->second, value)) {
    found->second = std::move(value);
  } else {
    return false;
  }
  return true;
}

}  // namespace platform
