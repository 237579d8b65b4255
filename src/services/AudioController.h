#pragma once

#include "platform/device/AudioSource.h"
#include "platform/scene/Behaviour.h"

// Switches the game's main audio source: at start after the player's sound
// setting, later for the settings popup and around rewarded videos.
class AudioController : public platform::Behaviour {
 public:
  // The scene's audio controller, once its object has started.
  static AudioController* Instances();

  platform::Ref<platform::AudioSource> MainSource;

  void Init();
  void OpenAudio();
  void CloseAudio();

  void Start() override;
};
