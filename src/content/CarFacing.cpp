/*
 * Turns the active cars of the current PlayerManager each frame by comparing their z with the
 * middle of the road. It relies on the child order in a car: two flames first, then the looks.
 */
#include "content/CarFacing.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "city/PlayerManager.h"
#include "platform/scene/GameObject.h"

namespace content {

namespace {
const glm::quat kFacingPlusX{1.0f, 0.0f, 0.0f, 0.0f};
const glm::quat kFacingMinusX = glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
constexpr std::size_t kFlames = 2;  // the car's first children
}  // namespace

void CarFacing::LateUpdate() {
  PlayerManager* people = PlayerManager::Instance();
  if (!people) return;
  for (const auto& car : people->CarsListPool) {
    if (!car || !car->activeSelf()) continue;
    const auto& parts = car->children();
    if (parts.size() <= kFlames) continue;
    const bool plusX = car->transform().localPosition.z > laneMiddleZ;
    parts[kFlames]->transform().localRotation = plusX ? kFacingPlusX : kFacingMinusX;
    // The flames stay behind.
    for (std::size_t i = 0; i < kFlames; ++i) {
      float& x = parts[i]->transform().localPosition.x;
      // Setting the sign from the absolute value, not flipping it, gives the same result however
      // often it runs.
      x = plusX ? -std::abs(x) : std::abs(x);
    }
  }
}

}  // namespace content
