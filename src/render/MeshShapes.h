#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "render/DrawList.h"

namespace render {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

// The triangles of a shape in its unit space (see MeshShape), three
// vertices each, normals pointing out.
std::vector<MeshVertex> BuildMesh(MeshShape shape);

}  // namespace render
