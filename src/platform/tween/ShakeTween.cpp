#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/device/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {

// Keeps a direction to the axes the shake may move along, as a unit vector.
glm::vec3 OnAxes(glm::vec3 direction, const glm::vec3& axes) {
  direction *= axes;
  const float length = glm::length(direction);
  if (length > 1e-6f) return direction / length;
  // Straight across the allowed axes: take the first one that is allowed.
  for (int i = 0; i < 3; ++i) {
    if (axes[i] != 0.0f) {
      glm::vec3 axis(0.0f);
      axis[i] = 1.0f;
      return axis;
    }
  }
  return glm::vec3(0.0f);
}

glm::vec3 RandomDirection() {
  const float z = Random::Visual().Range(-1.0f, 1.0f);
  const float turn = Random::Visual().Range(0.0f, glm::two_pi<float>());
  const float across = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {across * std::cos(turn), across * std::sin(turn), z};
}

// `direction` tilted by a random angle of up to `maxDegrees` to a random side.
glm::vec3 Tilted(const glm::vec3& direction, float maxDegrees) {
  const glm::vec3 other = std::abs(direction.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  const glm::vec3 side = glm::normalize(glm::cross(direction, other));
  const glm::quat aroundDirection =
      glm::angleAxis(Random::Visual().Range(0.0f, glm::two_pi<float>()), direction);
  const glm::vec3 axis = aroundDirection * side;
  return glm::angleAxis(glm::radians(Random::Visual().Range(0.0f, maxDegrees)), axis) * direction;
}

}  // namespace

ShakeTween::ShakeTween(Transform& transform, ShakeProperty property, float duration,
                       glm::vec3 strength, int vibrato, float randomness, bool fadeOut)
    : TweenCore(transform.gameObject(), duration), transform_(transform), property_(property) {
  const int count = std::max(vibrato, 0);
  const glm::vec3 axes(strength.x != 0.0f, strength.y != 0.0f, strength.z != 0.0f);
  const float spread = std::clamp(randomness, 0.0f, 180.0f);
  points_.reserve(count);
  glm::vec3 direction = OnAxes(RandomDirection(), axes);
  for (int i = 0; i < count; ++i) {
    const float fade = fadeOut ? static_cast<float>(count - i) / count : 1.0f;
    points_.push_back(direction * strength * fade);
    direction = OnAxes(Tilted(-direction, spread), axes);
  }
}

glm::vec3 ShakeTween::OffsetAt(float progress) const {
  // Rest, the points in turn, rest again: one more stretch than points.
  const int stretches = static_cast<int>(points_.size()) + 1;
  const float along = std::clamp(progress, 0.0f, 1.0f) * stretches;
  const int from = std::min(static_cast<int>(along), stretches - 1);
  const auto point = [&](int i) {
    return i >= 1 && i <= static_cast<int>(points_.size()) ? points_[i - 1] : glm::vec3(0.0f);
  };
  return glm::mix(point(from), point(from + 1), along - static_cast<float>(from));
}

void ShakeTween::Begin() {
  switch (property_) {
    case ShakeProperty::LocalPosition:
      restVector_ = transform_.localPosition;
      break;
    case ShakeProperty::LocalRotation:
      restRotation_ = transform_.localRotation;
      break;
    case ShakeProperty::LocalScale:
      restVector_ = transform_.localScale;
      break;
  }
}

void ShakeTween::Show(float progress) {
  // The offset at the end is exactly zero, so the end is the rest value itself.
  const glm::vec3 offset = OffsetAt(progress);
  switch (property_) {
    case ShakeProperty::LocalPosition:
      transform_.localPosition = restVector_ + offset;
      break;
    case ShakeProperty::LocalRotation:
      transform_.localRotation = restRotation_ * QuatFromEuler(offset);
      break;
    case ShakeProperty::LocalScale:
      transform_.localScale = restVector_ + offset;
      break;
  }
}

}  // namespace platform
