#include "platform/physics/BodyIndex.h"

#include <algorithm>

#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace platform {

void BodyIndex::Rebuild(const std::vector<Rigidbody*>& bodies) {
  bodies_.clear();
  // Each placed after its equals, so an object holding two bodies answers
  // with the first to join; unlike a stable sort, this takes no buffer from
  // the heap each time a body comes or goes.
  for (Rigidbody* body : bodies) {
    const GameObject* object = &body->gameObject();
    const auto at = std::upper_bound(
        bodies_.begin(), bodies_.end(), object,
        [](const GameObject* key, const auto& entry) { return key < entry.first; });
    bodies_.emplace(at, object, body);
  }
}

Rigidbody* BodyIndex::Carrying(const GameObject& object) {
  if (bodies_.empty()) return nullptr;
  if (Rigidbody* own = On(object)) return own;
  const GameObject* parent = object.parent();
  if (!parent) return nullptr;
  // Few distinct parents per round; the latest one is the likeliest.
  for (auto known = ancestors_.rbegin(); known != ancestors_.rend(); ++known) {
    if (known->first == parent) return known->second;
  }
  Rigidbody* body = Carrying(*parent);
  ancestors_.emplace_back(parent, body);
  return body;
}

Rigidbody* BodyIndex::On(const GameObject& object) const {
  const auto found =
      std::lower_bound(bodies_.begin(), bodies_.end(), &object,
                       [](const auto& entry, const GameObject* key) { return entry.first < key; });
  return found != bodies_.end() && found->first == &object ? found->second : nullptr;
}

}  // namespace platform
