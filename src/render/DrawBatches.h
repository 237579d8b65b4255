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
  bool glyphs = false;      // sprites that are all glyphs, or none of them
  std::uint32_t first = 0;  // into the sorted records
  std::uint32_t count = 0;
};

// Puts the records in drawing order: by view, then pass; solid meshes by
// sort order, material, shadow casting and mesh, nearest first (so hidden pixels cost
// little); see-through ones by sort order, farthest first; canvas elements
// and the overlay as gathered.
void SortRecords(std::vector<DrawRecord>& records);

// Moves each run of glyphs in a see-through or flat pass past the sprites and
// meshes after it, up to the first one that overlaps it on screen: what shows
// stays the same, and the texts between shapes join into a few runs of
// their own (a glyph's pixels cost a texture lookup that a shape's need not).
void GroupGlyphs(DrawList& sorted);

// The runs of sorted records that share a view, pass, material, mesh (any
// model's being one: kModelMeshes), shadow casting and being glyphs.
std::vector<Batch> BatchRecords(const std::vector<DrawRecord>& records);
// The same into `batches`, whose storage a steady frame reuses.
void BatchRecords(const std::vector<DrawRecord>& records, std::vector<Batch>& batches);

}  // namespace render
