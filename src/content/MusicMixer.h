#pragma once

#include <vector>

#include "core/SharedTypes.h"
#include "platform/device/AudioSource.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace content {

// The world whose music plays: the one shown, else the stored one.
WorldId SoundWorld();

// Keeps the main audio source on the current world's music: a crossfade on
// a world switch, the music lower while a popup is open and ducked under a
// level-up or a reward. The sound switch, videos and the application's pause
// act on the source itself, as before.
class MusicMixer : public platform::Behaviour {
 public:
  platform::Ref<platform::AudioSource> source;
  std::vector<platform::Ref<platform::GameObject>> popups;

  // The music ducks from now for `seconds`.
  static void Duck(float seconds);

  void Update() override;

 private:
  float level_ = 1.0f;
};

}  // namespace content
