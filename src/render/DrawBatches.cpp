#include "render/DrawBatches.h"

#include <algorithm>
#include <tuple>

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

}  // namespace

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
          last.mesh == r.mesh && last.castsShadow == r.castsShadow) {
        ++last.count;
        continue;
      }
    }
    batches.push_back({r.view, r.pass, r.material, r.mesh, r.castsShadow, i, 1});
  }
  return batches;
}

}  // namespace render
