/*
 * Derives a facing from how far the parent moved since the last frame. Start stores the parent's
 * place and the parts' rest positions, so `alsoTurned` must be filled before it runs.
 */
#include "content/FaceTravel.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/GameObject.h"

namespace content {

namespace {
// Less travel than this in a frame leaves the facing as it was.
constexpr float kLeastTravelSquared = 1e-8f;
}  // namespace

void FaceTravel::Start() {
  const platform::Transform* mover = transform().parent();
  if (mover) last_ = mover->position();
  rests_.clear();
  for (const platform::Transform* part : alsoTurned) rests_.push_back(part->localPosition);
}

void FaceTravel::LateUpdate() {
  const platform::Transform* mover = transform().parent();
  if (!mover) return;
  const glm::vec3 at = mover->position();
  const glm::vec3 travel = at - last_;
  last_ = at;
  if (travel.x * travel.x + travel.z * travel.z < kLeastTravelSquared) return;
  // Travel towards −z gives atan2(1, 0), a quarter turn, which swings +x onto −z.
  const glm::quat facing =
      glm::angleAxis(std::atan2(-travel.z, travel.x), glm::vec3(0.0f, 1.0f, 0.0f));
  transform().localRotation = facing;
  for (std::size_t i = 0; i < alsoTurned.size(); ++i) {
    // Turned from the stored rest position, not the current one, so turns do not add up.
    alsoTurned[i]->localPosition = facing * rests_[i];
  }
}

}  // namespace content
