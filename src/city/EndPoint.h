#pragma once

#include "platform/scene/Behaviour.h"

// The end of the convoy's route: every car that reaches it pays a bonus.
class EndPoint : public platform::Behaviour {
 public:
  void OnCollisionEnter(const platform::Collision& collision) override;
};
