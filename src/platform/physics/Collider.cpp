/*
 * Enabling looks up the scene's physics world once and joins it; disabling leaves that same
 * remembered world.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

void Collider::OnEnable() {
  if (!world_) world_ = &gameObject().scene().system<PhysicsWorld>();
  world_->Add(*this);
}

void Collider::OnDisable() {
  world_->Remove(*this);
}

}  // namespace platform
