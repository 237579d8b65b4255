#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace render {

// Who shows a part: a component, as seen in one view (two cameras see it
// differently).
struct PartOwner {
  const void* component = nullptr;
  std::uint16_t view = 0;

  bool operator==(const PartOwner&) const = default;
};

// What the gatherer keeps for each part it showed from one frame to the
// next; what a frame does not ask for is forgotten.
template <class Value>
class KeptPerOwner {
 public:
  // The owner's value, made fresh when new, kept for this frame.
  Value& operator[](PartOwner owner) {
    Slot& slot = slots_[owner];
    slot.asked = true;
    return slot.value;
  }
  // Forgets the values not asked for since the last call: one a frame.
  void Sweep() {
    std::erase_if(slots_, [](const auto& item) { return !item.second.asked; });
    for (auto& [owner, slot] : slots_) slot.asked = false;
  }

 private:
  struct Slot {
    Value value;
    bool asked = false;
  };
  struct Hash {
    std::size_t operator()(const PartOwner& owner) const noexcept {
      return std::hash<const void*>()(owner.component) ^ (std::size_t{owner.view} << 1);
    }
  };
  std::unordered_map<PartOwner, Slot, Hash> slots_;
};

}  // namespace render
