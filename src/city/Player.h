#pragma once

#include "platform/fx/Animator.h"
#include "platform/scene/Behaviour.h"

// A pedestrian of the queue: walks with a random pace and gait, and reports
// reaching the door and the end of the queue to the current PlayerManager.
class Player : public platform::Behaviour {
 public:
  platform::Ref<platform::Animator> animator;

  // Plays "walk" or "walk_1", by a fresh draw.
  void Walk();
  void Idle();

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;
};
