/*
 * Works out where a collider object stands and which body carries it by recursing up the parent
 * chain. Of composes an object's own transform onto its parent's placement, and OfAncestor keeps
 * each ancestor's result for the round. IndexBodies must run again when the bodies change, and
 * BeginRound before placing objects that may have moved, or stale answers come back.
 */
#include "platform/physics/Placements.h"

#include <algorithm>

#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace platform {

void Placements::IndexBodies(const std::vector<Rigidbody*>& bodies) {
  bodies_.clear();
  for (Rigidbody* body : bodies) bodies_.emplace_back(&body->gameObject(), body);
  // Stable, so an object holding two bodies answers with the first to join.
  std::stable_sort(bodies_.begin(), bodies_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

Placements::Placement Placements::Of(const GameObject& object) {
  Placement placement;
  if (const GameObject* parent = object.parent()) placement = OfAncestor(*parent);
  placement.pose = placement.pose.Then(object.transform());
  // Set after the parent's answer, so the nearest body wins: one on this object replaces one
  // inherited from above.
  if (Rigidbody* own = OwnBody(object)) placement.body = own;
  return placement;
}

Rigidbody* Placements::OwnBody(const GameObject& object) const {
  const auto found =
      std::lower_bound(bodies_.begin(), bodies_.end(), &object,
                       [](const auto& entry, const GameObject* key) { return entry.first < key; });
  return found != bodies_.end() && found->first == &object ? found->second : nullptr;
}

Placements::Placement Placements::OfAncestor(const GameObject& object) {
  // Few distinct ancestors per round; the latest one is the likeliest.
  for (auto known = ancestors_.rbegin(); known != ancestors_.rend(); ++known) {
    if (known->first == &object) return known->second;
  }
  const Placement placement = Of(object);
  ancestors_.emplace_back(&object, placement);
  return placement;
}

}  // namespace platform
