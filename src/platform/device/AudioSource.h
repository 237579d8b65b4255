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
  // volume and pitch scaled by these and at `pan` (see VoiceSettings);
  // nothing while the source is not audible.
  void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f, float pitchScale = 1.0f,
                   float pan = 0.0f);
  // The clip's own level under `volume`, 0 to 1, for the clip playing too;
  // one-shots are not touched.
  void SetClipLevel(float level);
  // `next` in place of `clip`: while audible, what plays fades out over
  // `seconds` as `next` fades in from its start; otherwise `next` is only
  // kept for when the source is heard again.
  void CrossfadeTo(const AudioClipRef& next, float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Fading {
    VoiceId voice;
    float from;  // its volume when the fade began
  };
  float FadeIn() const;
  float ClipVolume() const { return volume * clipLevel_ * FadeIn(); }

  VoiceId voice_ = 0;
  std::vector<VoiceId> oneShots_;
  std::vector<Fading> fadingOut_;
  float clipLevel_ = 1.0f;
  float fadeSeconds_ = 0.0f;
  float faded_ = 0.0f;  // seconds into the crossfade
};

}  // namespace platform
