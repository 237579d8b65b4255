#include "platform/physics/Shapes.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Keeps nearly parallel edge pairs from giving a zero separating axis.
constexpr float kParallelSlack = 1e-6f;

bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
  // Separating axes: the three faces of each box and the nine edge crossings,
  // worked out in a's frame.
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(a.axes[i], b.axes[j]);
      absR[i][j] = std::abs(r[i][j]) + kParallelSlack;
    }
  }
  const glm::vec3 offset = b.center - a.center;
  const glm::vec3 t(glm::dot(offset, a.axes[0]), glm::dot(offset, a.axes[1]),
                    glm::dot(offset, a.axes[2]));
  const glm::vec3& ea = a.halfSize;
  const glm::vec3& eb = b.halfSize;

  for (int i = 0; i < 3; ++i) {
    const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::abs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    const float distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::abs(distance) > ra + eb[j]) return false;
  }
  // The other two axes of each axis, by table: a remainder costs more than the test.
  constexpr int kNext[3] = {1, 2, 0};
  constexpr int kAfter[3] = {2, 0, 1};
  for (int i = 0; i < 3; ++i) {
    const int i1 = kNext[i];
    const int i2 = kAfter[i];
    for (int j = 0; j < 3; ++j) {
      const int j1 = kNext[j];
      const int j2 = kAfter[j];
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      const float distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::abs(distance) > ra + rb) return false;
    }
  }
  return true;
}

// BoxesOverlap for two boxes on the world axes, where r is the identity:
// the same tests with the same sums, less what cannot change the answer
// (products with r, and the three edge crossings of parallel edges, whose
// distance is zero). Unrolled, so that every absR is a constant.
bool UnturnedBoxesOverlap(const WorldShape& a, const WorldShape& b) {
  constexpr auto absR = [](int i, int j) { return (i == j ? 1.0f : 0.0f) + kParallelSlack; };
  const glm::vec3 t = b.center - a.center;
  const glm::vec3& ea = a.halfSize;
  const glm::vec3& eb = b.halfSize;
#pragma GCC unroll 3
  for (int i = 0; i < 3; ++i) {
    const float rb = eb[0] * absR(i, 0) + eb[1] * absR(i, 1) + eb[2] * absR(i, 2);
    if (std::abs(t[i]) > ea[i] + rb) return false;
  }
#pragma GCC unroll 3
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * absR(0, j) + ea[1] * absR(1, j) + ea[2] * absR(2, j);
    if (std::abs(t[j]) > ra + eb[j]) return false;
  }
  constexpr int kNext[3] = {1, 2, 0};
  constexpr int kAfter[3] = {2, 0, 1};
#pragma GCC unroll 3
  for (int i = 0; i < 3; ++i) {
    const int i1 = kNext[i];
    const int i2 = kAfter[i];
#pragma GCC unroll 2
    for (const int j : {i1, i2}) {
      const int j1 = kNext[j];
      const int j2 = kAfter[j];
      const float ra = ea[i1] * absR(i2, j) + ea[i2] * absR(i1, j);
      const float rb = eb[j1] * absR(i, j2) + eb[j2] * absR(i, j1);
      // t[i2]·r[i1][j] − t[i1]·r[i2][j], one term of which is zero.
      const float distance = j == i1 ? t[i2] : t[i1];
      if (std::abs(distance) > ra + rb) return false;
    }
  }
  return true;
}

bool BoxOverlapsSphere(const WorldShape& box, const glm::vec3& center, float radius) {
  const glm::vec3 offset = center - box.center;
  float outside = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float along = glm::dot(offset, box.axes[i]);
    const float beyond = std::abs(along) - box.halfSize[i];
    if (beyond > 0.0f) outside += beyond * beyond;
  }
  return outside <= radius * radius;
}

bool SpheresOverlap(const glm::vec3& a, float ra, const glm::vec3& b, float rb) {
  const glm::vec3 offset = b - a;
  return glm::dot(offset, offset) <= (ra + rb) * (ra + rb);
}

}  // namespace

WorldShape WorldShape::Box(const WorldPlacement& world, const glm::vec3& center,
                           const glm::vec3& size) {
  const glm::vec3 middle(world.matrix * glm::vec4(center, 1.0f));
  const glm::vec3 half = 0.5f * glm::abs(size * world.scale);
  const glm::mat3& axes = world.axes;
  const glm::vec3 extent =
      glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
  // Built in one go rather than field by field: this runs for every box at every step.
  return {.kind = Kind::Box,
          .center = middle,
          .axes = axes,
          .halfSize = half,
          .bounds = {middle - extent, middle + extent}};
}

WorldShape WorldShape::Sphere(const WorldPlacement& world, const glm::vec3& center, float radius) {
  const glm::vec3 middle(world.matrix * glm::vec4(center, 1.0f));
  const glm::vec3 scale = glm::abs(world.scale);
  const float reach = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
  const glm::vec3 span(reach);
  return {.kind = Kind::Sphere,
          .center = middle,
          .radius = reach,
          .bounds = {middle - span, middle + span}};
}

bool WorldShape::Overlaps(const WorldShape& other) const {
  if (!bounds.Overlaps(other.bounds)) return false;
  if (kind == Kind::Box && other.kind == Kind::Box) {
    const glm::mat3 unturned(1.0f);
    if (axes == unturned && other.axes == unturned) return UnturnedBoxesOverlap(*this, other);
    return BoxesOverlap(*this, other);
  }
  if (other.kind == Kind::Sphere) return OverlapsSphere(other.center, other.radius);
  return other.OverlapsSphere(center, radius);
}

bool WorldShape::OverlapsSphere(const glm::vec3& point, float range) const {
  if (kind == Kind::Sphere) return SpheresOverlap(center, radius, point, range);
  return BoxOverlapsSphere(*this, point, range);
}

}  // namespace platform
