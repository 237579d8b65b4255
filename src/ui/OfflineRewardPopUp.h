#pragma once

#include "core/SharedTypes.h"
#include "platform/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

// The popup that pays for the time away, opened at start-up when an
// offline-reward row applies: collect the plain amount, or watch a rewarded
// video and collect the video amount instead.
class OfflineRewardPopUp : public platform::Behaviour {
 public:
  platform::Ref<platform::Text> PlainAmountText;  // "+" and the plain amount

  void OnPlayAd();
  void ClosePopUp();
  void OnVideoCallBack(WatchVideoType obj);
  void IncreaseCoins(float _coins, int count);

  void Awake() override;
  void OnEnable() override;
  // Also runs when the object is destroyed, before it goes.
  void OnDisable() override;
  // An offer left unpaid when the game quits, also during its video, is
  // collected as the plain amount, as the back key on the popup does.
  void OnApplicationQuit() override;

 private:
  platform::Event<WatchVideoType>::Token videoCallBack_ = 0;
};
