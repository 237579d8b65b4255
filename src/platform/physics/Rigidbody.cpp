/*
 * Queues explosion pushes on a body and ties its membership of the physics world to being enabled.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius) {
  if (isKinematic) return;
  const glm::vec3 offset = transform().position() - position;
  const float distance = glm::length(offset);
  // At the centre there is no direction to push in.
  if (distance >= radius || distance == 0.0f) return;
  // With force 100, radius 4 and distance 1, this adds 100 * (1 - 0.25) = 75 along the unit offset
  // to any push still pending.
  pendingForce_ += offset / distance * (force * (1.0f - distance / radius));
}

void Rigidbody::OnEnable() {
  if (!world_) world_ = &gameObject().scene().system<PhysicsWorld>();
  world_->Add(*this);
}

void Rigidbody::OnDisable() {
  world_->Remove(*this);
}

}  // namespace platform
