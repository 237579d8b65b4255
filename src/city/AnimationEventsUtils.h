#pragma once

#include "platform/scene/Behaviour.h"

// On the floating number: its animation calls DestroyEvents when it ends.
class AnimationEventsUtils : public platform::Behaviour {
 public:
  // Removes the floating number from the scene and from the city's list.
  void DestroyEvents();
};
