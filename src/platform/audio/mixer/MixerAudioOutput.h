#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/mixer/EdgeFade.h"

namespace platform {

// The sound device through SDL_mixer. Each voice is a mixer channel playing
// its clip converted by SDL to the device's format at the voice's pitch,
// panned by the channel's panning; the converted samples are freed once the
// channel has let them go. Every voice fades in and out over a few
// milliseconds (EdgeFade), so that no start or stop clicks.
class MixerAudioOutput : public AudioOutput {
 public:
  // Sounds playing at once; a play beyond them is dropped.
  static constexpr int kChannels = 24;

  // Opens the default device; throws with SDL's reason. SDL's audio
  // subsystem must be started.
  MixerAudioOutput();
  ~MixerAudioOutput() override;
  MixerAudioOutput(const MixerAudioOutput&) = delete;
  MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

  VoiceId Play(const AudioClipRef& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetPaused(bool paused) override;

  int frequency() const { return frequency_; }

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  };
  struct Voice {
    int channel = -1;
    std::vector<std::uint8_t> pcm;  // the chunk points into it
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
    std::unique_ptr<EdgeFade> fade;  // the channel's effect points at it
  };
  // The device's samples for `clip` at `pitch`; empty when SDL cannot convert.
  std::vector<std::uint8_t> Convert(const AudioClip& clip, float pitch) const;
  // The voice's channel still holds its chunk.
  static bool Holds(const Voice& voice);
  void FreeFinished();

  std::map<VoiceId, Voice> voices_;
  std::vector<Voice> stopping_;  // fading out, their samples kept until done
  int frequency_ = 0;
  Uint16 format_ = 0;
  int channels_ = 0;
  bool paused_ = false;
};

}  // namespace platform
