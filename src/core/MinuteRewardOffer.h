#pragma once

#include "core/SharedTypes.h"
#include "platform/fx/Animator.h"
#include "platform/scene/Behaviour.h"

// What the countdown needs of a minute-reward offer on the main screen: its
// kind, and the animator that slides it in ("In") and out ("Out").
// TimerMinuteReward is the offer itself.
class MinuteRewardOffer : public platform::Behaviour {
 public:
  TimeType timeType = TimeType::FiveMinutes;
  platform::Ref<platform::Animator> animator;
};
