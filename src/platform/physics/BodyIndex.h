#pragma once

#include <utility>
#include <vector>

namespace platform {

class GameObject;
class Rigidbody;

// The physics world's bodies by object, for finding the body a collider
// moves with.
class BodyIndex {
 public:
  void Rebuild(const std::vector<Rigidbody*>& bodies);
  // Forgets the answers for ancestors: the hierarchy may have changed since.
  void BeginRound() { ancestors_.clear(); }
  // The body on the object or on its nearest ancestor with one.
  Rigidbody* Carrying(const GameObject& object);

 private:
  Rigidbody* On(const GameObject& object) const;

  std::vector<std::pair<const GameObject*, Rigidbody*>> bodies_;  // sorted by object
  // Parents asked about this round: many colliders share one (a tile's items).
  std::vector<std::pair<const GameObject*, Rigidbody*>> ancestors_;
};

}  // namespace platform
