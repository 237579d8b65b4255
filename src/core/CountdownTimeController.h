#pragma once

#include <string>
#include <vector>

#include "core/MinuteRewardOffer.h"
#include "core/SharedTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/time/TickClock.h"

// The double-income countdown bought with the minute rewards: the seconds
// left in the current world (stored, so it survives a restart, and counting
// only while the game runs), the class-wide flag `Off` that doubles income
// while it runs, its text, and which reward offer may slide in.
class CountdownTimeController : public platform::Behaviour {
 public:
  static CountdownTimeController* Instances();
  // True while a countdown runs.
  static bool Off();
  static void SetOff(bool value);
  // Called when a countdown runs out; the city installs it to take down its
  // double-income tip.
  using Ended = void (*)();
  static Ended& CountdownEnded();

  platform::Ref<platform::GameObject> Timer;  // the countdown panel, animations "In" and "Out"
  std::vector<platform::Ref<MinuteRewardOffer>> MinuteReward;
  float CountDownTime = 0;
  platform::TickClock timer;
  std::string time = "00:00";

  float SecondsLeft();
  void SecondsLeft(float value);

  void DetectionTimer();
  void OnStartTime(TimeType timeType);
  void SetOpenMinuteReward(TimeType timeType);
  void SetCloseAllMinuteReward();
  void SetCloseAllMinuteReward(int index);
  void OpenTimer();
  void CloseTimer();
  const std::string& GetCurrentTime() const { return time; }

  void Awake() override;
  void Update() override;

 private:
  float secondsLeft_ = 0;
};
