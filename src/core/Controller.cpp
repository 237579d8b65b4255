/*
 * Runs the start-up steps in a fixed order when the hub awakes, then keeps a record of the last
 * moment of play. The offline reward is worked out from the leave time of the previous session, so
 * that step has to run before the first update overwrites it. The remaining methods pass object
 * creation, destruction and template loading on to the scene and the resources.
 */
#include "core/Controller.h"

#include <exception>
#include <functional>
#include <utility>

#include "core/MainPanelController.h"
#include "core/StoreKeys.h"
#include "core/TimerSpans.h"
#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "services/SafeAreaController.h"
#include "services/VessaHelper.h"
#include "tables/DataController.h"
#include "ui/FlyAniController.h"

namespace {
platform::ClassWide<platform::Ref<Controller>> instances;
}

// While no hub is remembered each call searches again, so callers must expect null, for instance
// when no scene is active.
Controller* Controller::Instances() {
  if (!*instances) {
    if (platform::Scene* scene = platform::Scene::Active()) {
      *instances = platform::Ref<Controller>(scene->FindObjectOfType<Controller>(true));
    }
  }
  return instances->get();
}

void Controller::Awake() {
  Init();
}

void Controller::Init() {
  using Step = std::pair<const char*, std::function<void()>>;
  // Order matters: the ad events are registered before the services start, and the tables are
  // loaded before the offline reward reads its rows from them.
  const Step steps[] = {
      {"registering the ad events", [] { VessaHelper::RegisterAdEvents(); }},
      {"starting the ad and analytics services", [] { VessaHelper::Vessa_InitGameInitSDK(); }},
      {"loading the tables", [] { DataController::Instance().Init(); }},
      {"placing the coin burst", [] { FlyAniController::Instance().Init(); }},
      {"checking the offline reward", [] { MainPanelController::Instance().Init(); }},
      {"fitting the safe area", [] { SafeAreaController::Instance().Inits(); }},
  };
  // A step that fails stops the sequence: every later step relies on it.
  for (const auto& [what, run] : steps) {
    // Only exceptions derived from std::exception are caught. After a failure Init returns
    // normally, so the updates still record the leave time.
    try {
      run();
    } catch (const std::exception& e) {
      platform::Log::Error(std::string("Start-up stopped while ") + what + ": " + e.what());
      return;
    }
  }
}

void Controller::Log(const std::string& info) const {
  if (!IsOpenTestLog) return;
  platform::Log::Info("<color=#FFFF00>[QUILLMAR][LevelAchievementController][Log line:999] " +
                      info + "</color>");
}

platform::GameObject& Controller::OnInstantiateCall(const platform::Template& obj) {
  return gameObject().scene().Instantiate(obj);
}

void Controller::OnDestroyCall(platform::GameObject& obj) {
  gameObject().scene().Destroy(obj);
}

platform::Template Controller::OnResourcesCall(const std::string& path) {
  // The cast yields null both for a missing asset and for one of another type, and either gives
  // the empty template.
  const auto asset =
      std::dynamic_pointer_cast<platform::TemplateAsset>(platform::Resources::Load(path));
  return asset ? asset->recipe() : platform::Template{};
}

void Controller::Update() {
  leaveTimeTimer_ += platform::Time::deltaTime();
  // The timer starts at a full step, so the very first update writes; after that the overshoot is
  // dropped, making the interval slightly longer than a second.
  if (leaveTimeTimer_ < kLeaveTimeStep) return;
  leaveTimeTimer_ = 0.0f;
  StoreLeaveTime();
}

// Resuming writes nothing and does not check the offline reward.
void Controller::OnApplicationPause(bool paused) {
  if (paused) StoreLeaveTime();
}

void Controller::OnApplicationQuit() {
  StoreLeaveTime();
}

void Controller::StoreLeaveTime() {
  static const std::string key = StoreKeys::OfflineRewardDataTime;  // made once: written every second
  TimerSpans::Instances().SaveDateTime(key, platform::Clock::Now());
}
