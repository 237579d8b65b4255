#pragma once

#include <cstdint>
#include <vector>

#include "render/DrawList.h"

namespace render {

// A run of records drawn by one instanced call.
struct Batch {
  std::uint16_t view = 0;
  Pass pass = Pass::Opaque;
  Material material = Material::Lit;
  MeshShape mesh = MeshShape::Quad;
  bool castsShadow = false;
  std::uint32_t first = 0;  // into the sorted records
  std::uint32_t count = 0;
};

// Puts the records in drawing order: by view, then pass; solid meshes by
// sort order, material, shadow casting and mesh, nearest first (so hidden pixels cost
// little); see-through ones by sort order, farthest first; canvas elements
// and the overlay as gathered.
void SortRecords(std::vector<DrawRecord>& records);

// The runs of sorted records that share a view, pass, material, mesh and shadow casting.
std::vector<Batch> BatchRecords(const std::vector<DrawRecord>& records);

}  // namespace render
