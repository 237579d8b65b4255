#pragma once

#include "platform/scene/Behaviour.h"

// On the camera: dragging the pointer slides the camera across the ground
// plane, keeping its height.
class CameraController : public platform::Behaviour {
 public:
  float rotation_H_speed = 1.0f;
  float rotation_V_speed = 1.0f;
  // The camera's x and z as built up by dragging.
  float current_rotation_H = 0.0f;
  float current_rotation_V = 0.0f;

  void LateUpdate() override;
};
