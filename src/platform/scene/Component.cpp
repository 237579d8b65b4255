/*
 * Numbers each type asked about on first use and records per component class whether the cast
 * held, so repeated As lookups skip it.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"

namespace platform {

Transform& Component::transform() const {
  return owner_->transform();
}

std::size_t Component::NextTypeSlot() {
  static std::size_t next = 0;
  return next++;
}

std::int8_t Component::Learn(std::size_t slot, bool is) {
  if (slot >= class_->is.size()) class_->is.resize(slot + 1, 0);
  class_->is[slot] = is ? 1 : -1;
  return class_->is[slot];
}

}  // namespace platform
