#pragma once

#include <glm/vec2.hpp>

namespace platform {

// Where a finger is in its life on the screen during one frame.
enum class TouchPhase {
  Began,       // put down this frame
  Moved,       // moved this frame
  Stationary,  // down, not moved this frame
  Ended,       // lifted this frame
  Canceled,    // taken away by the system this frame (a call, a gesture)
};

// One finger on the screen in this frame. Positions are screen points.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace platform
