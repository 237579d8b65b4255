/*
 * Builds the vertices, normals and triangle indices of the unit shapes, each centred on the origin
 * and 1 across, for instances to scale. BuildMesh picks the builder; the box and the quad share
 * AddQuad, and the cylinder and the cone are one shape with a different top radius. Indices are 16
 * bits wide and count from the start of the mesh, so a mesh must stay within 65536 vertices.
 */
#include "render/MeshShapes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include <glm/geometric.hpp>

namespace render {

namespace {

// Spheres are small things on screen (heads, litter); on a software
// rasteriser every triangle is set up on the drawing thread, twice with the
// shadow map.
constexpr int kSphereRings = 8;
constexpr int kSphereSegments = 16;
constexpr int kRoundSegments = 16;

// Each quad brings four vertices of its own, so its normal is not shared with neighbours and edges
// stay sharp. The second quad of a mesh starts at 4 and gets the indices 4, 5, 6, 4, 6, 7.
void AddQuad(MeshData& out, const std::array<glm::vec3, 4>& corners, const glm::vec3& normal) {
  const auto first = static_cast<std::uint16_t>(out.vertices.size());
  for (const glm::vec3& corner : corners) out.vertices.push_back({corner, normal});
  for (const int i : {0, 1, 2, 0, 2, 3})
    out.indices.push_back(static_cast<std::uint16_t>(first + i));
}

MeshData Box() {
  MeshData out;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-0.5f, 0.5f}) {
      glm::vec3 normal(0.0f);
      normal[axis] = side * 2.0f;
      // The two axes that span the face: for y they are z and x. Six faces give 24 vertices and 36
      // indices.
      const int u = (axis + 1) % 3;
      const int v = (axis + 2) % 3;
      std::array<glm::vec3, 4> corners;
      // The same way round for both faces of an axis; the swap below reverses it for the positive
      // one, as the two are seen from opposite sides.
      const std::array<glm::vec2, 4> round{
          {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
      for (int k = 0; k < 4; ++k) {
        corners[k][axis] = side;
        corners[k][u] = round[k].x;
        corners[k][v] = round[k].y;
      }
      // Counter-clockwise seen from outside.
      if (side > 0.0f) std::swap(corners[1], corners[3]);
      AddQuad(out, corners, normal);
    }
  }
  return out;
}

MeshData Sphere() {
  MeshData out;
  for (int ring = 0; ring <= kSphereRings; ++ring) {
    // The last segment repeats the first one's place, so the triangles below can use segment + 1
    // without wrapping round. That makes 9 rings of 17 vertices, 153 in all.
    for (int segment = 0; segment <= kSphereSegments; ++segment) {
      const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kSphereRings;
      const float around =
          2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kSphereSegments;
      const glm::vec3 normal(std::sin(polar) * std::cos(around), std::cos(polar),
                             std::sin(polar) * std::sin(around));
      // On a sphere round the origin the normal is also the direction to the point, so half of it
      // is the position.
      out.vertices.push_back({normal * 0.5f, normal});
    }
  }
  const auto at = [](int ring, int segment) {
    return static_cast<std::uint16_t>(ring * (kSphereSegments + 1) + segment);
  };
  const auto triangle = [&out](std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    for (const std::uint16_t i : {a, b, c}) out.indices.push_back(i);
  };
  // The rings at the poles are points: a quad there is one triangle.
  for (int ring = 0; ring < kSphereRings; ++ring) {
    for (int segment = 0; segment < kSphereSegments; ++segment) {
      // The last ring's lower edge is the pole, where this triangle would have two equal corners.
      // The first ring's upper edge is the other pole, which rules out the second triangle there.
      // That leaves 224 triangles.
      if (ring != kSphereRings - 1) {
        triangle(at(ring, segment), at(ring + 1, segment), at(ring + 1, segment + 1));
      }
      if (ring != 0) triangle(at(ring, segment), at(ring + 1, segment + 1), at(ring, segment + 1));
    }
  }
  return out;
}

// An upright round shape of height 1 whose radius goes from 0.5 at the
// bottom to `topRadius` at the top, with flat caps: a cylinder or a cone.
MeshData Round(float topRadius) {
  MeshData out;
  // Zero for a cylinder, whose normals are level. A cone has 0.5, which tilts the normal up to
  // about 0.89 outward and 0.45 upward, square to its side.
  const float slope = 0.5f - topRadius;  // the side's outward lean over its height of 1
  const auto index = [&out] { return static_cast<std::uint16_t>(out.vertices.size()); };
  for (int segment = 0; segment < kRoundSegments; ++segment) {
    const auto angle = [](int k) {
      return 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / kRoundSegments;
    };
    const float a = angle(segment);
    // The next segment computes the same angle for its first edge, so both have equal normals
    // there and the side looks round although no vertices are shared.
    const float b = angle(segment + 1);
    const glm::vec3 dirA(std::cos(a), 0.0f, std::sin(a));
    const glm::vec3 dirB(std::cos(b), 0.0f, std::sin(b));
    const glm::vec3 normalA = glm::normalize(dirA + glm::vec3(0.0f, slope, 0.0f));
    const glm::vec3 normalB = glm::normalize(dirB + glm::vec3(0.0f, slope, 0.0f));
    const std::uint16_t first = index();
    out.vertices.push_back({dirA * 0.5f + glm::vec3(0, -0.5f, 0), normalA});
    out.vertices.push_back({dirB * 0.5f + glm::vec3(0, -0.5f, 0), normalB});
    // On a cone this vertex and the next are both the tip, so the side's second triangle has no
    // area.
    out.vertices.push_back({dirB * topRadius + glm::vec3(0, 0.5f, 0), normalB});
    out.vertices.push_back({dirA * topRadius + glm::vec3(0, 0.5f, 0), normalA});
    // Counter-clockwise seen from outside.
    for (const int i : {0, 2, 1, 0, 3, 2})
      out.indices.push_back(static_cast<std::uint16_t>(first + i));
    // The caps repeat the rim's points because their normals point straight down or up, unlike the
    // side's. Each segment adds one slice from the middle of the cap.
    const std::uint16_t bottom = index();
    out.vertices.push_back({glm::vec3(0, -0.5f, 0), glm::vec3(0, -1, 0)});
    out.vertices.push_back({dirA * 0.5f + glm::vec3(0, -0.5f, 0), glm::vec3(0, -1, 0)});
    out.vertices.push_back({dirB * 0.5f + glm::vec3(0, -0.5f, 0), glm::vec3(0, -1, 0)});
    for (const int i : {0, 1, 2}) out.indices.push_back(static_cast<std::uint16_t>(bottom + i));
    // A cone has no top cap, so it takes 7 vertices a segment where a cylinder takes 10.
    if (topRadius <= 0.0f) continue;
    const std::uint16_t top = index();
    out.vertices.push_back({glm::vec3(0, 0.5f, 0), glm::vec3(0, 1, 0)});
    out.vertices.push_back({dirA * topRadius + glm::vec3(0, 0.5f, 0), glm::vec3(0, 1, 0)});
    out.vertices.push_back({dirB * topRadius + glm::vec3(0, 0.5f, 0), glm::vec3(0, 1, 0)});
    for (const int i : {0, 2, 1}) out.indices.push_back(static_cast<std::uint16_t>(top + i));
  }
  return out;
}

}  // namespace

MeshData BuildMesh(MeshShape shape) {
  switch (shape) {
    case MeshShape::Box:
      return Box();
    case MeshShape::Sphere:
      return Sphere();
    case MeshShape::Cylinder:
      return Round(0.5f);
    case MeshShape::Cone:
      return Round(0.0f);
    case MeshShape::Quad:
    // Count is no shape of its own; it and any value without a builder above end up as the quad.
    case MeshShape::Count:
      break;
  }
  MeshData out;
  // The quad lies in the plane z = 0 with its one normal towards -z.
  AddQuad(out,
          {{{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}}},
          {0.0f, 0.0f, -1.0f});
  return out;
}

}  // namespace render
