#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Behaviour.h"

namespace platform {

class PhysicsWorld;

// Bits of Rigidbody::constraints, with the engine's values.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

// A body the physics world moves each step: gravity and pending forces change
// its velocity, the velocity moves its object, and frozen position axes stay
// put. Bodies have unit mass and do not spin, so the rotation bits hold
// nothing back. A kinematic body is moved only by its owner. Colliders on the
// object or below it move with the body and report their contacts to it too.
class Rigidbody : public Behaviour {
 public:
  bool useGravity = true;
  bool isKinematic = false;
  glm::vec3 velocity{0.0f};
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  bool IsFrozen(RigidbodyConstraints axis) const {
    return (static_cast<int>(constraints) & static_cast<int>(axis)) != 0;
  }

  // A push away from `position` (a pull for a negative force) that falls off
  // linearly from full strength there to nothing at `radius`; it changes the
  // velocity at the next step by force × step time.
  void AddExplosionForce(float force, const glm::vec3& position, float radius);

 protected:
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  bool inWorld_ = false;
  glm::vec3 pendingForce_{0.0f};
};

}  // namespace platform
