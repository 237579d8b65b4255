#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/physics/Shapes.h"
#include "platform/scene/Behaviour.h"

namespace platform {

class PhysicsWorld;

// A volume that takes part in the physics world while it is enabled and its
// object is active: it joins the world at OnEnable and leaves at OnDisable,
// dropping its contacts without exit events. Its centre and size are in the
// object's local space and follow the object's world scale. A trigger only
// reports contacts; solid volumes report collisions when a rigid body is
// involved. Nothing is pushed apart.
class Collider : public Behaviour {
 public:
  bool isTrigger = false;

 protected:
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsWorld;
  // The volume placed by the world placement of the collider's object, or
  // by its world position when that placement is a pure offset.
  virtual WorldShape Place(const WorldPlacement& world) const = 0;
  virtual void Place(const glm::vec3& position, WorldShape& out) const = 0;

  PhysicsWorld* world_ = nullptr;
  // Which membership of the world this is (0: not in the world); a collider
  // that leaves and joins again gets a new one, so old contacts stay old.
  std::uint32_t membership_ = 0;
};

class BoxCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

 private:
  WorldShape Place(const WorldPlacement& world) const override {
    return WorldShape::Box(world, center, size);
  }
  void Place(const glm::vec3& position, WorldShape& out) const override {
    WorldShape::PlaceBox(position, center, size, out);
  }
};

class SphereCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;

 private:
  WorldShape Place(const WorldPlacement& world) const override {
    return WorldShape::Sphere(world, center, radius);
  }
  void Place(const glm::vec3& position, WorldShape& out) const override {
    WorldShape::PlaceSphere(position, center, radius, out);
  }
};

}  // namespace platform
