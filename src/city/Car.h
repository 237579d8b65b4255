#pragma once

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Routine.h"
#include "platform/tween/Tween.h"

class PlayerManager;

// A car of the convoy: speeds up briefly, with a tail flame, when something
// comes close, while it holds the manager's one boost token.
class Car : public platform::Behaviour {
 public:
  int _layerMask = 0;
  platform::Ref<platform::GameObject> tailFlame;   // first child
  platform::Ref<platform::GameObject> tailFlame1;  // second child

  void SpeedUp();
  // Waits, then slows back down and frees the token.
  platform::Routine CancelSpeedUp();
  void OpenTailFlame();
  void CloseTailFlame();

  void Awake() override;
  void Update() override;
  // A car that goes while holding the token gives it back, or speed-ups would stop for good.
  void OnDisable() override;

 private:
  void GiveTokenBack();

  platform::Ref<PlayerManager> tokenFrom_;
  platform::Tween timeScaleTween_;
  platform::RoutineId slowDown_ = 0;
  platform::PhysicsWorld::Found nearby_;  // kept between frames
};
