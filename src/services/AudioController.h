#pragma once

#include "platform/device/AudioSource.h"
#include "platform/scene/Behaviour.h"

// Switches the game's main audio source: at start after the player's sound
// setting, later for the settings popup and around rewarded videos. The
// game's effects play through the main source too, so that the switch
// silences all of its sound.
class AudioController : public platform::Behaviour {
 public:
  // The scene's audio controller, once its object has started.
  static AudioController* Instances();

  platform::Ref<platform::AudioSource> MainSource;

  void Init();
  void OpenAudio();
  void CloseAudio();
  // Plays `clip` once over the main source's own sound, at `volume` and
  // `pan` (see platform::VoiceSettings); nothing while it is off.
  void PlayOneShot(const platform::AudioClipRef& clip, float pitch = 1.0f, float volume = 1.0f,
                   float pan = 0.0f);

  void Start() override;
};
