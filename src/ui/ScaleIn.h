#pragma once

#include "platform/scene/Behaviour.h"

// Grows its object in whenever it is shown: from `from` of its size to its
// full size over `seconds`, overshooting a little at the end.
class ScaleIn : public platform::Behaviour {
 public:
  float from = 0.85f;
  float seconds = 0.2f;

  void OnEnable() override;
  void Update() override;

 private:
  float elapsed_ = 0.0f;
};
