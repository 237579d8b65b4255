#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace platform {

// How one playing of a clip sounds.
struct VoiceSettings {
  float volume = 1.0f;  // 0 to 1
  float pitch = 1.0f;   // speed factor: 2 is an octave up and half as long
  float pan = 0.0f;     // -1 all left, 0 both sides at full level, 1 all right
  bool loop = false;
};

// One playing of a clip; 0 is none.
using VoiceId = std::uint64_t;

// Where the game's sound goes: the sound device, or a record of what would
// play. The application's pause holds everything playing until the game
// goes on; meanwhile a loop starts held and a one-shot is dropped, as it
// would be over by then. Main thread only.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Starts `clip`; 0 when it is not played (no free voice, or a one-shot
  // during the pause).
  virtual VoiceId Play(const AudioClipRef& clip, const VoiceSettings& settings) = 0;
  // Unknown and finished voices are passed by. A device fades the voice out
  // over a few milliseconds, so that stopping never clicks.
  virtual void Stop(VoiceId voice) = 0;
  // The voice's volume from now on, 0 to 1.
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // From Play until it ends or is stopped; a held voice is still playing.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // The application's pause, and its end.
  virtual void SetPaused(bool paused) = 0;

  // The output in use: a RecordingAudioOutput until a sound device is opened.
  static AudioOutput& Current();
  // Makes `output` the one in use; nullptr goes back to a fresh recording.
  static void Use(std::unique_ptr<AudioOutput> output);

 protected:
  // Unique across every output of the process, so that a voice of one
  // output never names a voice of the next.
  static VoiceId NewVoice();
};

}  // namespace platform
