#include "render/TapMarkers.h"

#include "render/SpriteRecords.h"

namespace render {

namespace {
constexpr float kDiameter = 36.0f;
}  // namespace

void TapMarkers::Add(std::int64_t frame, glm::vec2 at) {
  markers_.push_back({frame, at});
}

void TapMarkers::Reach(std::int64_t frame) {
  now_ = frame;
  std::erase_if(markers_, [frame](const Marker& m) { return frame - m.frame >= kShownFrames; });
}

void TapMarkers::AddTo(DrawList& list, std::uint16_t view, glm::vec2 screen) const {
  DrawRecord base;
  base.view = view;
  base.pass = Pass::Overlay;
  for (const Marker& marker : markers_) {
    const float left = 1.0f - static_cast<float>(now_ - marker.frame) / kShownFrames;
    // The disc grows as it fades, so a tap held in place still shows as one.
    const float diameter = kDiameter * (1.5f - 0.5f * left);
    list.Add(Disc(base, glm::vec3(marker.at.x, screen.y - marker.at.y, 0.0f), diameter,
                  glm::vec3(1, 0, 0), glm::vec3(0, 1, 0),
                  platform::Color{1.0f, 0.47f, 0.0f, 0.6f * left}));
  }
}

}  // namespace render
