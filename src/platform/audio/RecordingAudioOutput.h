#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/scene/Recycler.h"

namespace platform {

// One start of a clip, as the recording output saw it.
struct PlayRecord {
  std::string clip;
  VoiceSettings settings;
  VoiceId voice = 0;
  double at = 0;  // game time
};

// The output with no sound device: it records what would play and when each
// voice would end by the game clock, so that headless runs and tests see the
// sound the player would hear. The first play writes one log line saying the
// game is silent, unless whoever installed it has said so already.
class RecordingAudioOutput : public AudioOutput {
 public:
  // The newest plays are kept, down to kKept once kKeptMost are held.
  static constexpr std::size_t kKept = 1000;
  static constexpr std::size_t kKeptMost = 2 * kKept;

  explicit RecordingAudioOutput(bool announceSilence = true);

  VoiceId Play(const AudioClipRef& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetPaused(bool paused) override;

  // Every start so far, oldest first.
  const std::vector<PlayRecord>& plays() const { return plays_; }
  // How many starts of the clip with this name were recorded.
  int PlayCount(const std::string& clip) const;
  // The volume a live voice plays at now; 0 for one that is not playing.
  float Volume(VoiceId voice) const;
  // The clips heard now: none during the pause; in the order they started.
  std::vector<std::string> Sounding() const;
  bool paused() const { return paused_; }
  // Forgets the plays recorded so far; the voices go on.
  void ClearPlays() { plays_.clear(); }

 private:
  struct Voice {
    std::string clip;
    double ends = 0;  // game time; loops never end
    bool loop = false;
    float volume = 1.0f;
  };
  bool Live(const Voice& voice) const;

  std::vector<PlayRecord> plays_;
  // Storage recycled: a voice starts with every pickup.
  std::map<VoiceId, Voice, std::less<>, RecyclingAllocator<std::pair<const VoiceId, Voice>>>
      voices_;
  bool announceSilence_;
  bool paused_ = false;
  double pausedAt_ = 0;
};

}  // namespace platform
