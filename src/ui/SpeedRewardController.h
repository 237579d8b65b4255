#pragma once

#include "core/SharedTypes.h"
#include "platform/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/time/TickClock.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

// The video speed reward. One repeating cycle: an 80-second wait, then a
// 15-second phase in which the offer is shown with a draining ring and, once
// its video has been watched, the city runs boosted. Its clock counts only
// while a rewarded video is ready. The class-wide MaxSpeedTag also tells the
// city's tip signs whether the speed-boost tip is to be shown.
class SpeedRewardController : public platform::Behaviour {
 public:
  // The controller, once its object has started.
  static SpeedRewardController* Instances();
  // True while the wait runs; false in the offer-and-boost phase.
  static bool IsOpenClose();
  static void SetIsOpenClose(bool value);
  // One-shot request to start the ring's drain.
  static bool IsOpenProcessImage();
  static void SetIsOpenProcessImage(bool value);
  // True while a boost runs.
  static bool IsOpenProcess();
  static void SetIsOpenProcess(bool value);
  // True while the video speed boost runs.
  static bool MaxSpeedTag();
  static void SetMaxSpeedTag(bool value);

  platform::Ref<platform::Image> processImg;
  platform::Ref<platform::GameObject> SpeedObject;  // the offer; its button calls OnClick
  float CountDownTime = 80;
  float GameTime = 0;
  platform::TickClock timer;
  platform::Tween processTween;

  // The offer's button.
  void OnClick();
  void OnVideoCallBack(WatchVideoType videoType);
  // Ends the offer: hidden, ring full again, speed-up off.
  void ProcessCallBack();

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  // The clock's phase has run out: the offer appears, or the next wait starts.
  void EndPhase();
  // Drains the ring to empty over the offer's 15 seconds, then ends the offer.
  void DrainRing();
  void ShowSpeedObject(bool shown);

  platform::Event<WatchVideoType>::Token videoCallBack_ = 0;
};
