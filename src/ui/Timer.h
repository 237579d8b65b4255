#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

// The double-income countdown's label: shows the remaining time every frame.
class Timer : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> timer;

  void Update() override;
};
