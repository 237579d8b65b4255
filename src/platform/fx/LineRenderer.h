#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace platform {

// A line through world positions, drawn by the window; with `loop` the last
// position joins the first.
class LineRenderer : public Component {
 public:
  std::vector<glm::vec3> positions;
  float width = 0.1f;
  Color color = colors::white;
  bool loop = false;
};

}  // namespace platform
