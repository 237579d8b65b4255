#pragma once

#include "platform/scene/Behaviour.h"

// On a one-shot effect: removes its object once the effect has stopped.
class StoppedEffectRemover : public platform::Behaviour {
 public:
  void Update() override;
};
