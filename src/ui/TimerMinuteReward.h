#pragma once

#include "core/SharedTypes.h"
#include "platform/fx/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

// One minute-reward offer on the main screen ("For 5 min", "For 15 min"),
// shown and hidden by the countdown through its animations "In" and "Out".
class TimerMinuteReward : public platform::Behaviour {
 public:
  TimeType timeType = TimeType::FiveMinutes;
  platform::Ref<platform::Text> text;
  platform::Ref<platform::Animator> animator;
  float CountDownTime = 30;
  float GameTime = 0;
  float timer = 0;
  bool IsPlayAd = false;
};
