#pragma once

#include "core/SceneHub.h"

// The hub on the scene's root: runs the start-up sequence once when its object
// is created and records when the player leaves. What the game below asks of
// it (the log, the user-interface root, engine services) is SceneHub's.
class Controller : public SceneHub {
 public:
  // The remembered hub, or the first Controller in the loaded scene.
  static Controller* Instances();

  void Init();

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
