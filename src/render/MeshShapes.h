#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "render/DrawList.h"

namespace render {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec4 color{1.0f};  // in linear light, times the record's colour
};

// A shape's triangles in its unit space (see MeshShape), three indices
// each, counter-clockwise seen from outside; normals point out.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;
};
MeshData BuildMesh(MeshShape shape);

}  // namespace render
