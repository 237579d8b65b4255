#pragma once

#include <utility>
#include <vector>

#include "platform/physics/Pose.h"

namespace platform {

class GameObject;
class Rigidbody;

// World poses of collider objects and the bodies they move with, worked out
// once per step. Ancestors shared by many colliders (a tile under its items)
// are placed once per round instead of once per collider.
class Placements {
 public:
  struct Placement {
    Pose pose;
    Rigidbody* body = nullptr;  // on the object or its nearest ancestor with one
  };

  // The bodies of the world, to be consulted until the next call.
  void IndexBodies(const std::vector<Rigidbody*>& bodies);
  // Forgets the ancestors placed so far: objects may have moved since.
  void BeginRound() { ancestors_.clear(); }
  Placement Of(const GameObject& object);

 private:
  Rigidbody* OwnBody(const GameObject& object) const;
  Placement OfAncestor(const GameObject& object);

  std::vector<std::pair<const GameObject*, Rigidbody*>> bodies_;  // sorted by object
  std::vector<std::pair<const GameObject*, Placement>> ancestors_;
};

}  // namespace platform
