#pragma once

#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/scene/Behaviour.h"

namespace platform {

// A source of the game's sound. It is heard while it is enabled on an active
// object: switching it off stops everything it plays, and with
// `playOnAwake` switching it on starts its clip again. The application's
// pause is the audio output's (see AudioOutput).
class AudioSource : public Behaviour {
 public:
  AudioClipRef clip;
  bool loop = false;
  bool playOnAwake = true;
  float volume = 1.0f;
  float pitch = 1.0f;

  bool audible() const { return isActiveAndEnabled(); }

  // Starts `clip` from its beginning, in place of the one playing; nothing
  // while the source is not audible.
  void Play();
  void Stop();
  // `clip` started by Play has not ended; one-shots do not count.
  bool isPlaying() const;
  // Plays `oneShot` once over whatever the source plays, at the source's
  // volume and pitch scaled by these; nothing while the source is not audible.
  void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f, float pitchScale = 1.0f);

  void OnEnable() override;
  void OnDisable() override;

 private:
  VoiceId voice_ = 0;
  std::vector<VoiceId> oneShots_;
};

}  // namespace platform
