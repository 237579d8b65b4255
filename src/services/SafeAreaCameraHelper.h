#pragma once

#include "platform/scene/Behaviour.h"

// On a camera: sets its field of view on the notched phones; elsewhere it
// removes itself.
class SafeAreaCameraHelper : public platform::Behaviour {
 public:
  float fieldOfView = 90.0f;

  void Awake() override;
};
