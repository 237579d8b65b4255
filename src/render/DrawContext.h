#pragma once

#include <glm/vec3.hpp>

#include "render/Painter.h"
#include "render/Projection.h"
#include "render/TextCache.h"

namespace render {

// What drawing one object needs: where to paint, the texts, and how its
// world lands in the window.
struct DrawContext {
  Painter& painter;
  TextCache& texts;
  const Projection& projection;
};

// Whether a ball of `radius` round `center` lies wholly off the screen,
// which spares working out every corner of what the camera does not see.
// A ball partly behind the camera is left to the cut at the near plane.
bool OutOfView(const glm::vec3& center, float radius, const DrawContext& context);

}  // namespace render
