#pragma once

#include "core/SharedTypes.h"
#include "platform/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/time/TickClock.h"

// The flying bonus object: each appearance lasts kAppearanceSeconds; a tap
// starts a rewarded video, and the video's reward pays the plain level-up
// reward of the current player level.
class UFO : public platform::Behaviour {
 public:
  static constexpr float kAppearanceSeconds = 15;

  float CountDownTime = kAppearanceSeconds;
  float GameTime = 0;
  platform::TickClock timer;
  // A video started from this appearance is on screen; the appearance holds,
  // its clock stopped, until that video closes, paid or not.
  bool IsPlayAd = false;

  // A tap on the bonus object.
  void PlayWatchVideo();
  void OnVideoCallBack(WatchVideoType videoType);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void StopWaitingForClose();

  platform::Event<WatchVideoType>::Token videoCallBack_ = 0;
  platform::Event<bool>::Token videoClosed_ = 0;
};
