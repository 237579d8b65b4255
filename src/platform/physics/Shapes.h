#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Transform.h"

namespace platform {

// An axis-aligned box in world space.
struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
  }
};

// A collider's volume placed in the world by its object's placement: an
// oriented box or a sphere, with the axis-aligned bounds that enclose it.
// Touching volumes overlap.
struct WorldShape {
  enum class Kind { Box, Sphere };

  static WorldShape Box(const WorldPlacement& world, const glm::vec3& center,
                        const glm::vec3& size);
  // The radius grows with the largest axis of the scale.
  static WorldShape Sphere(const WorldPlacement& world, const glm::vec3& center, float radius);

  bool Overlaps(const WorldShape& other) const;
  bool OverlapsSphere(const glm::vec3& point, float range) const;

  Kind kind = Kind::Sphere;
  glm::vec3 center{0.0f};
  glm::mat3 axes{1.0f};      // box: its world axes as unit columns
  glm::vec3 halfSize{0.0f};  // box
  float radius = 0.0f;       // sphere
  Bounds bounds;
};

}  // namespace platform
