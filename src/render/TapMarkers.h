#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "render/DrawList.h"

namespace render {

// Where a replayed session's taps went: a disc at each press that fades
// over half a second, drawn over the picture.
class TapMarkers {
 public:
  static constexpr std::int64_t kShownFrames = 30;

  // A press at `at` (window pixels) when `frame` frames had run.
  void Add(std::int64_t frame, glm::vec2 at);
  // `frame` frames have run: the markers older than kShownFrames go.
  void Reach(std::int64_t frame);
  // The markers as overlay records in `view`, screen pixels of a picture of
  // size `screen`.
  void AddTo(DrawList& list, std::uint16_t view, glm::vec2 screen) const;

 private:
  struct Marker {
    std::int64_t frame;
    glm::vec2 at;
  };
  std::vector<Marker> markers_;
  std::int64_t now_ = 0;
};

}  // namespace render
