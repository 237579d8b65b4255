#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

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

  const StoredValue* Find(const Values& values, const std::string& key) const {
    Slot& slot = slots_[(reinterpret_cast<std::uintptr_t>(key.data()) >> 4) % kSlots];
    if (slot.value && slot.address == key.data() && slot.key == key) return slot.value;
    const auto found = values.find(key);
    if (found == values.end()) return nullptr;
    slot.address = key.data();
    slot.key = key;
    slot.value = &found->second;
    return slot.value;
  }

 private:
  static constexpr std::size_t kSlots = 32;
  struct Slot {
    const char* address = nullptr;
    std::string key;
    const StoredValue* value = nullptr;
  };
  mutable std::array<Slot, kSlots> slots_;
};

}  // namespace platform
