#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

// The hub on the scene's root: runs the start-up sequence once when its object
// is created, records when the player leaves, and offers a switchable debug
// log and pass-through engine services to plain classes.
class Controller : public platform::Behaviour {
 public:
  // The remembered hub, or the first Controller in the loaded scene.
  static Controller* Instances();

  platform::Ref<platform::GameObject> UIRoot;
  std::vector<platform::Template> CurrencyAnim;
  bool IsOpenTestLog = true;

  void Init();
  void Log(const std::string& info) const;
  platform::GameObject& OnInstantiateCall(const platform::Template& obj);
  void OnDestroyCall(platform::GameObject& obj);
  // The template stored under `path`; an empty one when there is none.
  platform::Template OnResourcesCall(const std::string& path);

  void Awake() override;
  // Keeps the leave time current while the game runs, so that a game that is
  // killed or crashes is not paid the offline reward for time it was played.
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // Seconds of play between two writes of the leave time.
  static constexpr float kLeaveTimeStep = 1.0f;

  void StoreLeaveTime();

  float leaveTimeTimer_ = kLeaveTimeStep;
};
