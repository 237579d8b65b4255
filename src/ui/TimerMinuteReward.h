#pragma once

#include "core/MinuteRewardOffer.h"
#include "core/SharedTypes.h"
#include "platform/Event.h"
#include "platform/time/TickClock.h"
#include "platform/ui/Text.h"

// One minute-reward offer on the main screen ("For 5 min", "For 15 min"),
// shown and hidden by the countdown through its animations "In" and "Out".
// While on screen it counts down a 30-second window and then asks for the
// other kind; a video watched from any offer buys double-income time, and the
// kind's seconds are added by every offer on screen. A hidden offer is
// expected to be inactive.
class TimerMinuteReward : public MinuteRewardOffer {
 public:
  platform::Ref<platform::Text> text;
  float CountDownTime = 30;
  float GameTime = 0;
  platform::TickClock timer;
  bool IsPlayAd = false;

  // The offer's button.
  void OnClick();
  void OnVideoCallBack(WatchVideoType videoType);

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  // The kind this offer hands over to.
  TimeType OtherKind() const;

  platform::Event<WatchVideoType>::Token videoCallBack_ = 0;
};
