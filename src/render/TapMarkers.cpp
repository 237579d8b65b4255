#include "render/TapMarkers.h"

#include <array>
#include <cmath>
#include <numbers>

namespace render {

namespace {
constexpr float kRadius = 18.0f;
constexpr int kThickness = 3;
constexpr int kSides = 32;
}  // namespace

void TapMarkers::Add(std::int64_t frame, glm::vec2 at) {
  markers_.push_back({frame, at});
}

void TapMarkers::Draw(SDL_Renderer& renderer, std::int64_t frame) {
  std::erase_if(markers_, [frame](const Marker& m) { return frame - m.frame >= kShownFrames; });
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
  for (const Marker& marker : markers_) {
    const float left = 1.0f - static_cast<float>(frame - marker.frame) / kShownFrames;
    SDL_SetRenderDrawColor(&renderer, 255, 120, 0, static_cast<Uint8>(230.0f * left));
    // The ring grows as it fades, so a tap held in place still shows as one.
    const float radius = kRadius * (1.5f - 0.5f * left);
    for (int i = 0; i < kThickness; ++i) {
      const float r = radius - static_cast<float>(i);
      std::array<SDL_FPoint, kSides + 1> ring;
      for (int k = 0; k <= kSides; ++k) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / kSides;
        ring[k] = {marker.at.x + r * std::cos(angle), marker.at.y + r * std::sin(angle)};
      }
      SDL_RenderDrawLinesF(&renderer, ring.data(), static_cast<int>(ring.size()));
    }
  }
}

}  // namespace render
