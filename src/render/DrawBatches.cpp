#include "render/DrawBatches.h"

#include <algorithm>
#include <bit>

#include <glm/common.hpp>

namespace render {

namespace {

// A record's place in drawing order as two numbers compared in turn: by
// view, then pass; solid meshes by sort order, material, shadow casting
// (casters first) and mesh, then nearest first; see-through ones by sort
// order, then farthest first; the flat passes by gathering order alone.
struct SortKey {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  std::uint32_t index = 0;  // into the unsorted records

  bool operator<(const SortKey& other) const {
    return high != other.high ? high < other.high : low < other.low;
  }
};

// The float's order as an unsigned number's (the two zeros alike).
std::uint32_t Ordered(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value + 0.0f);
  return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

SortKey KeyOf(const DrawRecord& r, std::uint32_t index) {
  // Twenty bits of sort order leave sixteen for the mesh (a model's meshes follow the shapes').
  constexpr int kOrderHalf = 1 << 19;
  const std::uint64_t order =
      static_cast<std::uint32_t>(std::clamp(r.sortOrder, -kOrderHalf, kOrderHalf - 1) + kOrderHalf);
  std::uint64_t sorted = 0;  // the sort order and what comes after it
  std::uint32_t depth = 0;
  switch (r.pass) {
    case Pass::Opaque:
      sorted = order << 24 | std::uint64_t{static_cast<std::uint8_t>(r.material)} << 17 |
               std::uint64_t{!r.castsShadow} << 16 |
               static_cast<std::uint16_t>(BatchMeshOf(r.mesh));
      depth = Ordered(r.depth);
      break;
    case Pass::SeeThrough:
    case Pass::OverWorld:
      sorted = order << 24;
      depth = ~Ordered(r.depth);
      break;
    case Pass::Interface:
    case Pass::Overlay:
      break;
  }
  return {
      std::uint64_t{r.view} << 48 | std::uint64_t{static_cast<std::uint8_t>(r.pass)} << 44 | sorted,
      std::uint64_t{depth} << 32 | r.sequence, index};
}

bool IsGlyph(const DrawRecord& r) {
  return r.material == Material::Sprite && r.sprite == SpriteKind::Glyph;
}

// Where a record's unit square lands in the view, in its clip space's x and y.
struct ScreenBox {
  glm::vec2 low{1e30f};
  glm::vec2 high{-1e30f};

  void Add(const ScreenBox& other) {
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
  }
  bool Overlaps(const ScreenBox& other) const {
    return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y &&
           other.low.y <= high.y;
  }
};

// Conservative for a mesh: its unit cube's corners. A corner is toClip times
// (+-0.5, +-0.5, +-0.5, 1): the columns halved and summed in the order the
// matrix product sums them, so the box is the same to the bit.
ScreenBox BoxOf(const DrawRecord& r, const View& view) {
  const glm::mat4 toClip = view.viewProjection * r.model;
  const glm::vec4 x = toClip[0] * 0.5f;
  const glm::vec4 y = toClip[1] * 0.5f;
  const glm::vec4 z = toClip[2] * 0.5f;
  const glm::vec4 across[] = {-x - y, -x + y, x - y, x + y};
  const glm::vec4 deep[] = {-z + toClip[3], z + toClip[3]};
  ScreenBox box;
  for (const glm::vec4& side : across) {
    for (const glm::vec4& depth : deep) {
      const glm::vec4 at = side + depth;
      // Round the camera: anywhere.
      if (at.w <= 1e-6f) return {glm::vec2(-1e30f), glm::vec2(1e30f)};
      const glm::vec2 point = glm::vec2(at) / at.w;
      box.low = glm::min(box.low, point);
      box.high = glm::max(box.high, point);
    }
  }
  return box;
}

// Glyphs held back from their place, in runs of consecutive ones.
struct HeldGlyphs {
  std::vector<DrawRecord> records;
  std::vector<ScreenBox> runs;
  bool lastWasGlyph = false;

  bool Under(const ScreenBox& box) const {
    return std::ranges::any_of(runs, [&box](const ScreenBox& run) { return run.Overlaps(box); });
  }
  void MoveInto(std::vector<DrawRecord>& out) {
    out.insert(out.end(), records.begin(), records.end());
    records.clear();
    runs.clear();
    lastWasGlyph = false;
  }
};

}  // namespace

void GroupGlyphs(DrawList& sorted) {
  // Kept between frames, so a steady frame allocates nothing here.
  thread_local std::vector<DrawRecord> out;
  thread_local HeldGlyphs held;
  out.clear();
  out.reserve(sorted.records.size());
  const DrawRecord* previous = nullptr;
  for (const DrawRecord& r : sorted.records) {
    if (previous && (previous->view != r.view || previous->pass != r.pass)) held.MoveInto(out);
    previous = &r;
    if (r.pass == Pass::Opaque) {
      out.push_back(r);
      continue;
    }
    if (IsGlyph(r)) {
      if (!held.lastWasGlyph) held.runs.emplace_back();
      held.runs.back().Add(BoxOf(r, sorted.views[r.view]));
      held.records.push_back(r);
      held.lastWasGlyph = true;
      continue;
    }
    // With no glyphs held, where a shape lands does not matter.
    if (!held.runs.empty() && held.Under(BoxOf(r, sorted.views[r.view]))) held.MoveInto(out);
    held.lastWasGlyph = false;
    out.push_back(r);
  }
  held.MoveInto(out);
  sorted.records.swap(out);
}

void SortRecords(std::vector<DrawRecord>& records) {
  // Kept between frames, so a steady frame allocates nothing here.
  thread_local std::vector<SortKey> keys;
  thread_local std::vector<DrawRecord> sorted;
  keys.clear();
  for (std::uint32_t i = 0; i < records.size(); ++i) keys.push_back(KeyOf(records[i], i));
  std::sort(keys.begin(), keys.end());
  sorted.clear();
  for (const SortKey& key : keys) sorted.push_back(records[key.index]);
  records.swap(sorted);
}

void BatchRecords(const std::vector<DrawRecord>& records, std::vector<Batch>& batches) {
  batches.clear();
  for (std::uint32_t i = 0; i < records.size(); ++i) {
    const DrawRecord& r = records[i];
    if (!batches.empty()) {
      Batch& last = batches.back();
      if (last.view == r.view && last.pass == r.pass && last.material == r.material &&
          last.mesh == BatchMeshOf(r.mesh) && last.castsShadow == r.castsShadow &&
          last.glyphs == IsGlyph(r)) {
        ++last.count;
        continue;
      }
    }
    batches.push_back(
        {r.view, r.pass, r.material, BatchMeshOf(r.mesh), r.castsShadow, IsGlyph(r), i, 1});
  }
}

std::vector<Batch> BatchRecords(const std::vector<DrawRecord>& records) {
  std::vector<Batch> batches;
  BatchRecords(records, batches);
  return batches;
}

}  // namespace render
