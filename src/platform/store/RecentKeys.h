#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/store/KeyValueStore.h"

namespace platform {

// Where the values under the keys read last live, found by the address of
// the key's text: the game reads a few keys many times a frame, mostly
// through key strings built once. A slot keeps a copy of its key, so another
// text at a reused address is never taken for it. A store's map only grows
// and its values never move, so a place found stays right for the life of
// the map. A copy starts empty: its places would be in another map.
class RecentKeys {
 public:
  using Values = std::unordered_map<std::string, StoredValue>;

  RecentKeys() = default;
  RecentKeys(const RecentKeys&) {}
  RecentKeys& operator=(const RecentKeys&) {
    slots_ = {};
    return *this;
  }

  // A key may sit in the slot of its address or the next one, so that two
  // keys whose addresses share a slot do not keep pushing each other out; a
  // key found anew takes the first and moves its holder on to the second.
  const StoredValue* Find(const Values& values, const std::string& key) const {
    const auto address = reinterpret_cast<std::uintptr_t>(key.data());
    const std::size_t at = ((address >> 4) ^ (address >> 10)) % kSlots;
    Slot& first = slots_[at];
    if (Holds(first, key)) return first.value;
    Slot& second = slots_[(at + 1) % kSlots];
    if (Holds(second, key)) return second.value;
    const auto found = values.find(key);
    if (found == values.end()) return nullptr;
    std::swap(first, second);
    first.address = key.data();
    first.key = key;
    first.value = &found->second;
    return first.value;
  }

 private:
  static constexpr std::size_t kSlots = 64;
  struct Slot {
    const char* address = nullptr;
    std::string key;
    const StoredValue* value = nullptr;
  };
  static bool Holds(const Slot& slot, const std::string& key) {
    return slot.value && slot.address == key.data() && slot.key == key;
  }
  mutable std::array<Slot, kSlots> slots_;
};

}  // namespace platform
