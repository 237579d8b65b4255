#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace platform {

// The sky behind the world and the haze that fades far things into it. Any
// object may hold one; the first active one in the scene is shown (each
// world's root holds its own, so the world shown brings its sky).
class Sky : public Component {
 public:
  Color top{0.35f, 0.6f, 0.9f, 1.0f};        // straight up
  Color horizon{0.75f, 0.87f, 0.95f, 1.0f};  // level with the eye, and the haze's colour
  // From the camera, in world units: where the haze begins and where it
  // hides everything. An end not past the start: no haze.
  float fogStart = 0.0f;
  float fogEnd = 0.0f;
  // What the sun's and the sky's light on the solids are multiplied by:
  // white by day, a dim blue at night.
  Color light = colors::white;
};

}  // namespace platform
