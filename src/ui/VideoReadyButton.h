#pragma once

#include "platform/scene/Behaviour.h"

// Keeps the button on its own object interactable exactly while a rewarded
// video is ready.
class VideoReadyButton : public platform::Behaviour {
 public:
  void Update() override;
};
