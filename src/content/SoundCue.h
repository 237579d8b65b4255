#pragma once

#include "content/SoundBank.h"
#include "platform/scene/Behaviour.h"

namespace content {

// Plays a game sound through the scene's audio controller, and so not while
// the sound is switched off or a video plays; nothing before the controller
// has started.
void PlayGameSound(GameSound sound, float pitch = 1.0f);

// Sounds `sound` each time its object becomes active: a popup opening, the
// flying bonus coming out, a pickup's effect appearing.
class SoundCue : public platform::Behaviour {
 public:
  GameSound sound = GameSound::Tap;
  // The pitch varies by up to this either way, drawn from the engine's
  // random source whether or not the sound is heard, so that a run goes the
  // same with the sound on or off.
  float pitchSpread = 0.0f;

  void OnEnable() override;
};

}  // namespace content
