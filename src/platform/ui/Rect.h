#pragma once

#include <glm/vec2.hpp>

namespace platform {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
  glm::vec2 position{0.0f};
  glm::vec2 size{0.0f};

  float width() const { return size.x; }
  float height() const { return size.y; }
  glm::vec2 min() const { return position; }
  glm::vec2 max() const { return position + size; }
  glm::vec2 center() const { return position + size * 0.5f; }

  bool operator==(const Rect&) const = default;
};

}  // namespace platform
