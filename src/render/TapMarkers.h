#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

namespace render {

// Where a replayed session's taps went: a ring at each press that fades
// over half a second, drawn over the picture.
class TapMarkers {
 public:
  static constexpr std::int64_t kShownFrames = 30;

  // A press at `at` (window pixels) when `frame` frames had run.
  void Add(std::int64_t frame, glm::vec2 at);
  // The markers still showing when `frame` frames have run.
  void Draw(SDL_Renderer& renderer, std::int64_t frame);

 private:
  struct Marker {
    std::int64_t frame;
    glm::vec2 at;
  };
  std::vector<Marker> markers_;
};

}  // namespace render
