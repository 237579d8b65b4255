/*
 * Adds up pointer movement while mouse button 0 or a finger is held, and places the camera at the
 * two totals. They replace its x and z, so a position set elsewhere is overridden by the next
 * drag.
 */
#include "effects/CameraController.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "platform/device/Input.h"
#include "platform/scene/Transform.h"

namespace {

bool FingerHeld() {
  const auto& touches = platform::Input::touches();
  // A touch that has just ended can still be listed, so its phase decides.
  return std::any_of(touches.begin(), touches.end(), [](const platform::Touch& touch) {
    return touch.phase != platform::TouchPhase::Ended &&
           touch.phase != platform::TouchPhase::Canceled;
  });
}

}  // namespace

void CameraController::LateUpdate() {
  if (!platform::Input::GetMouseButton(0) && !FingerHeld()) return;
  current_rotation_H += platform::Input::GetAxis("Mouse X") * rotation_H_speed;
  current_rotation_V += platform::Input::GetAxis("Mouse Y") * rotation_V_speed;
  platform::Transform& camera = transform();
  camera.setPosition({current_rotation_H, camera.position().y, current_rotation_V});
}
