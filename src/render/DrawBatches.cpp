#include "render/DrawBatches.h"

#include <algorithm>
#include <tuple>

#include <glm/common.hpp>

namespace render {

namespace {

bool DrawsBefore(const DrawRecord& a, const DrawRecord& b) {
  if (a.view != b.view) return a.view < b.view;
  if (a.pass != b.pass) return a.pass < b.pass;
  switch (a.pass) {
    case Pass::Opaque:
      return std::tie(a.sortOrder, a.material, b.castsShadow, a.mesh, a.depth, a.sequence) <
             std::tie(b.sortOrder, b.material, a.castsShadow, b.mesh, b.depth, b.sequence);
    case Pass::SeeThrough:
      if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
      if (a.depth != b.depth) return a.depth > b.depth;
      return a.sequence < b.sequence;
    case Pass::Interface:
    case Pass::Overlay:
      break;
  }
  return a.sequence < b.sequence;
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

// Conservative for a mesh: its unit cube's corners.
ScreenBox BoxOf(const DrawRecord& r, const View& view) {
  const glm::mat4 toClip = view.viewProjection * r.model;
  ScreenBox box;
  for (const float x : {-0.5f, 0.5f}) {
    for (const float y : {-0.5f, 0.5f}) {
      for (const float z : {-0.5f, 0.5f}) {
        const glm::vec4 at = toClip * glm::vec4(x, y, z, 1.0f);
        // Round the camera: anywhere.
        if (at.w <= 1e-6f) return {glm::vec2(-1e30f), glm::vec2(1e30f)};
        const glm::vec2 point = glm::vec2(at) / at.w;
        box.low = glm::min(box.low, point);
        box.high = glm::max(box.high, point);
      }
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
    const ScreenBox box = BoxOf(r, sorted.views[r.view]);
    if (IsGlyph(r)) {
      if (!held.lastWasGlyph) held.runs.emplace_back();
      held.runs.back().Add(box);
      held.records.push_back(r);
      held.lastWasGlyph = true;
      continue;
    }
    if (held.Under(box)) held.MoveInto(out);
    held.lastWasGlyph = false;
    out.push_back(r);
  }
  held.MoveInto(out);
  sorted.records.swap(out);
}

void SortRecords(std::vector<DrawRecord>& records) {
  std::ranges::sort(records, DrawsBefore);
}

std::vector<Batch> BatchRecords(const std::vector<DrawRecord>& records) {
  std::vector<Batch> batches;
  for (std::uint32_t i = 0; i < records.size(); ++i) {
    const DrawRecord& r = records[i];
    if (!batches.empty()) {
      Batch& last = batches.back();
      if (last.view == r.view && last.pass == r.pass && last.material == r.material &&
          last.mesh == r.mesh && last.castsShadow == r.castsShadow && last.glyphs == IsGlyph(r)) {
        ++last.count;
        continue;
      }
    }
    batches.push_back({r.view, r.pass, r.material, r.mesh, r.castsShadow, IsGlyph(r), i, 1});
  }
  return batches;
}

}  // namespace render
