#pragma once

#include <vector>

#include "core/SharedTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/time/Routine.h"

namespace platform {
class PathAnimation;
}

// One per world root: lines pedestrians up, turns every arrival into one more
// car until the convoy is as long as the garbage level, and sets the cars'
// route speed from the city speed. The one started or activated last is
// `Instance`.
class PlayerManager : public platform::Behaviour {
 public:
  PlayerManager();
  static PlayerManager* Instance();

  // How InitDetection adds cars: the first this long after, then one every
  // kCarEverySeconds until the convoy is as long as the garbage level.
  static constexpr float kFirstCarSeconds = 0.2f;
  static constexpr float kCarEverySeconds = 0.6f;
  // How pedestrians line up from the start: the first this long after, then
  // one every kPedestrianEverySeconds until the queue is full.
  static constexpr float kFirstPedestrianSeconds = 0.2f;
  static constexpr float kPedestrianEverySeconds = 0.35f;

  platform::Ref<platform::GameObject> root;
  std::vector<platform::Template> Player;  // pedestrian templates
  std::vector<platform::Template> Cars;
  int index = 0;  // shared by pedestrians and cars; the first spawn is named 1
  // The boost token: true while no car runs its proximity speed-up.
  bool ObstacleAvoidance = true;
  std::vector<platform::Ref<platform::GameObject>> PlayerListPool;
  std::vector<platform::Ref<platform::GameObject>> CarsListPool;
  bool IsPlayerDoorEnd = false;
  float lastCarBasedSpeed = 1.0f;  // the last value CarBasedSpeed read

  // The city speed value of the current speed level.
  float CarBasedSpeed();

  void LineUps();
  void InstantPlayer(float delay);
  void InitInstant();
  void InstantCars();
  void InitDetection();
  void RefreshCarsSpeed();
  // Halts the queue: paths paused, pedestrians idle.
  void PlayerTweenPlay();
  // Resumes the queue after a short random wait.
  void PlayerTweenPause();
  void DOPause();
  void DOPlay();
  void AllCarsSpeedOpen(fireworksType fireworksType);
  void AllCarsSpeedClose();

  void OnEnable() override;
  void Start() override;

 private:
  void Spawn(const std::vector<platform::Template>& templates,
             std::vector<platform::Ref<platform::GameObject>>& pool);
  platform::Routine ResumeQueue();

  platform::RoutineId resume_ = 0;
};

// The path animation that moves a pedestrian or a car.
platform::PathAnimation* RouteOf(platform::GameObject& walker);
