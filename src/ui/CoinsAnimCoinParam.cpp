/*
 * Flies one pooled coin frame by frame. Start places it, stamps its speeds and picks a heading;
 * Fly moves it, bends the heading towards the target and, on arrival, ends with Hide and the
 * endAnim callback. Depth takes no part in steering or in the arrival test.
 */
#include "ui/CoinsAnimCoinParam.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/device/Random.h"

namespace {

// In the screen plane, and zero rather than undefined for a null vector.
glm::vec3 FlatDirection(glm::vec3 v) {
  v.z = 0.0f;
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

glm::vec3 RotatedAboutZ(glm::vec3 v, float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)) * v;
}

}  // namespace

void CoinsAnimCoinParam::Start(glm::vec3 from, float scale, glm::vec3 destination,
                               float arrivalDistance, const CoinsAnimSpeedParam& translate,
                               const CoinsAnimSpeedParam& direction,
                               const CoinsAnimSpeedParam& rotate) {
  desPos = destination;
  minDistance = arrivalDistance;
  platform::Transform& coin = gObject->transform();
  coin.setPosition(from);
  coin.localScale = glm::vec3(scale);
  coin.setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  gObject->SetActive(true);
  // The stamped copies leave the settings shared by the pool unchanged.
  translateParam = translate.StartedNow();
  directionParam = direction.StartedNow();
  rotateParam = rotate.StartedNow();
  glm::vec3 heading = desPos - from;
  heading.z = 0.0f;
  // A coin that starts on its destination gets a zero direction here and arrives in its first Fly.
  targetDirection =
      FlatDirection(RotatedAboutZ(heading, platform::Random::Visual().Range(0.0f, 360.0f)));
  used = true;
}

void CoinsAnimCoinParam::Fly() {
  platform::Transform& coin = gObject->transform();
  const glm::vec3 stride = targetDirection * translateParam.Speed();
  coin.Translate(stride, true);
  const float spin = rotateParam.Speed();
  if (spin > 0.0f) coin.Rotate({0.0f, 0.0f, spin});
  // Measured after the move, so that arrival is judged by the new position.
  const glm::vec3 offset = desPos - coin.position();
  const glm::vec3 towards = FlatDirection(offset);
  // The blend is not brought back to unit length, so a sharp turn also slows the coin: a fraction
  // of 0.2 against an opposite heading leaves a length of 0.6.
  targetDirection =
      glm::mix(targetDirection, towards, std::clamp(directionParam.Speed(), 0.0f, 1.0f));
  // Turning only part of the way each frame, a coin can fall into circling
  // the target a stride or two away for good; within one stride it is there.
  const float arrival = std::max(minDistance, glm::length(glm::vec2(stride.x, stride.y)));
  if (glm::length(glm::vec2(offset.x, offset.y)) < arrival) {
    // Hide must come first: the listener looks for coins still marked as used.
    Hide();
    endAnim(ID);
  }
}

void CoinsAnimCoinParam::Hide() {
  gObject->SetActive(false);
  gObject->transform().setPosition(hidePos);
  used = false;
}
