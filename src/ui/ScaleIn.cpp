/*
 * Scales the object every frame from elapsed time until `seconds` have passed, and starts over on
 * each enable.
 */
#include "ui/ScaleIn.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace {

// An ease that ends past 1 and settles back on it.
float OutBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  const float u = t - 1.0f;
  // At t = 0 this gives 0, at 0.5 about 1.09 and at 1 exactly 1.
  return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
}

}  // namespace

void ScaleIn::OnEnable() {
  elapsed_ = 0.0f;
  transform().localScale = glm::vec3(from);
}

void ScaleIn::Update() {
  if (elapsed_ >= seconds) return;
  elapsed_ = std::min(elapsed_ + platform::Time::deltaTime(), seconds);
  const float grown = seconds > 0.0f ? OutBack(elapsed_ / seconds) : 1.0f;
  transform().localScale = glm::vec3(from + (1.0f - from) * grown);
}
