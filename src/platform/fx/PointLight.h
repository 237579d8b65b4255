#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace platform {

// A light at its object's position that the window adds to the shading of
// the solids round it: `color` times `intensity` at its position, falling
// smoothly to nothing at `range` world units (a lamp's pool at night).
class PointLight : public Component {
 public:
  Color color = colors::white;
  float intensity = 1.0f;
  float range = 5.0f;
};

}  // namespace platform
