/*
 * Awake runs the start-up steps in a fixed order; from then on the current time is stored about
 * once a second, on pause and on quit. All three go through StoreLeaveTime and the same key, so
 * the latest write stands. A start-up that stops early does not stop these writes.
 */
#include "hub/Controller.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "city/EndPoint.h"
#include "core/PlayerProgress.h"
#include "core/StoreKeys.h"
#include "core/TimerSpans.h"
#include "platform/device/Log.h"
#include "platform/time/Time.h"
#include "services/SafeAreaController.h"
#include "services/VessaHelper.h"
#include "tables/DataController.h"
#include "ui/FlyAniController.h"

// Null when the hub found is not a Controller.
Controller* Controller::Instances() {
  // The only hub the scene holds is this one.
  return dynamic_cast<Controller*>(SceneHub::Instances());
}

void Controller::Awake() {
  Init();
}

void Controller::Init() {
  // The end point's rising coin texts are the interface's to show.
  EndPoint::ShowCoinsUp() = [](const std::string& coinsUpcount, const CoinAnchors& coinAnchors) {
    FlyAniController::Instance().ShowCoinsUpAnim(coinsUpcount, coinAnchors);
  };
  using Step = std::pair<const char*, std::function<void()>>;
  // Each text completes the error line below, as in "Start-up stopped while loading the tables:
  // ...".
  const Step steps[] = {
      {"registering the ad events", [] { VessaHelper::RegisterAdEvents(); }},
      {"starting the ad and analytics services", [] { VessaHelper::Vessa_InitGameInitSDK(); }},
      {"loading the tables",
       [this] {
         DataController::Instance().Init();
         Log("Loading data completed....");
       }},
      {"placing the coin burst", [] { FlyAniController::Instance().Init(); }},
      {"checking the offline reward", [] { PlayerProgress::Instance().Init(); }},
      {"fitting the safe area", [] { SafeAreaController::Instance().Inits(); }},
  };
  // A step that fails stops the sequence: every later step relies on it.
  for (const auto& [what, run] : steps) {
    try {
      run();
    } catch (const std::exception& e) {
      platform::Log::Error(std::string("Start-up stopped while ") + what + ": " + e.what());
      return;
    }
  }
}

void Controller::Update() {
  leaveTimeTimer_ += platform::Time::deltaTime();
  // The timer starts at a full step, so the first frame writes at once. Afterwards it restarts
  // from zero, not from the remainder: with frames of 0.4 s it reaches 0.4, 0.8 and 1.2, so every
  // third frame writes.
  if (leaveTimeTimer_ < kLeaveTimeStep) return;
  leaveTimeTimer_ = 0.0f;
  StoreLeaveTime();
}

void Controller::OnApplicationPause(bool paused) {
  if (paused) StoreLeaveTime();
}

void Controller::OnApplicationQuit() {
  StoreLeaveTime();
}

void Controller::StoreLeaveTime() {
  // Made once: written every second.
  static const std::string key = StoreKeys::OfflineRewardDataTime;
  TimerSpans::Instances().SaveDateTime(key, platform::Clock::Now());
}
