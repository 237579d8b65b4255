#pragma once

#include "platform/scene/Behaviour.h"

// On a camera: gives it the controller's vertical field of view when created
// and at every activation.
class SafeAreaCamera : public platform::Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;

 private:
  void ApplyFieldOfView();
};
