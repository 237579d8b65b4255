#pragma once

#include "platform/scene/Behaviour.h"

// Keeps its object's pitch and yaw and clears its roll every frame.
class LockRotation : public platform::Behaviour {
 public:
  void Update() override;
};
