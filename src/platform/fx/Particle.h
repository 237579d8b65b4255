#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Color.h"

namespace platform {

// One live particle of a particle effect. Positions and velocities are in the
// effect's simulation space (its own local space or the world).
struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float remainingLifetime = 0.0f;
  float startLifetime = 0.0f;
  Color color{1.0f};
  float size = 1.0f;
};

}  // namespace platform
