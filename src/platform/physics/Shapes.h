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
  // The same into `out` for an object placed by a pure offset: no matrix to
  // apply, and no copy, as this runs for most colliders at every step.
  static void PlaceBox(const glm::vec3& position, const glm::vec3& center, const glm::vec3& size,
                       WorldShape& out) {
    const glm::vec3 middle = center + position;
    const glm::vec3 half = 0.5f * glm::abs(size);
    out.kind = Kind::Box;
    out.center = middle;
    out.axes = glm::mat3(1.0f);
    out.halfSize = half;
    out.radius = 0.0f;
    out.bounds = {middle - half, middle + half};
  }
  static void PlaceSphere(const glm::vec3& position, const glm::vec3& center, float radius,
                          WorldShape& out) {
    const glm::vec3 middle = center + position;
    const float reach = glm::abs(radius);
    out.kind = Kind::Sphere;
    out.center = middle;
    out.axes = glm::mat3(1.0f);
    out.halfSize = glm::vec3(0.0f);
    out.radius = reach;
    out.bounds = {middle - glm::vec3(reach), middle + glm::vec3(reach)};
  }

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
