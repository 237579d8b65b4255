/*
 * Simulates voices against the game clock: Play notes when a voice would end, and Live compares
 * that with the present time. Finished voices stay in voices_ until the next accepted Play sweeps
 * them out, so IsPlaying and Sounding test Live as well. The records in plays_ are kept apart and
 * outlive their voices.
 */
#include "platform/audio/RecordingAudioOutput.h"

#include <algorithm>

#include "platform/device/Log.h"
#include "platform/time/Time.h"

namespace platform {

RecordingAudioOutput::RecordingAudioOutput(bool announceSilence)
    : announceSilence_(announceSilence) {}

bool RecordingAudioOutput::Live(const Voice& voice) const {
  // During a pause the time is taken as of its start, so a held voice cannot run out.
  return voice.loop || (paused_ ? pausedAt_ : Time::time()) < voice.ends;
}

VoiceId RecordingAudioOutput::Play(const AudioClipRef& clip, const VoiceSettings& settings) {
  if (!clip || (paused_ && !settings.loop)) return 0;
  if (announceSilence_) {
    announceSilence_ = false;
    Log::Info("Audio: no sound device is open; the game is silent");
  }
  std::erase_if(voices_, [this](const auto& entry) { return !Live(entry.second); });
  // Trims in blocks: at 2000 records the oldest 1000 go, and this play makes 1001.
  if (plays_.size() >= kKeptMost) {
    plays_.erase(plays_.begin(), plays_.begin() + static_cast<std::ptrdiff_t>(kKept));
  }
  const VoiceId voice = NewVoice();
  const double now = Time::time();
  // The floor avoids dividing by zero and an end in the past. At pitch 2 a 3 s clip ends after 1.5
  // s.
  const float pitch = std::max(settings.pitch, 0.01f);
  voices_[voice] = {clip->name(), now + clip->length() / pitch, settings.loop, settings.volume};
  plays_.push_back({clip->name(), settings, voice, now});
  return voice;
}

void RecordingAudioOutput::Stop(VoiceId voice) {
  voices_.erase(voice);
}

void RecordingAudioOutput::SetVolume(VoiceId voice, float volume) {
  if (const auto found = voices_.find(voice); found != voices_.end()) {
    found->second.volume = volume;
  }
}

float RecordingAudioOutput::Volume(VoiceId voice) const {
  return IsPlaying(voice) ? voices_.find(voice)->second.volume : 0.0f;
}

bool RecordingAudioOutput::IsPlaying(VoiceId voice) const {
  const auto found = voices_.find(voice);
  return found != voices_.end() && Live(found->second);
}

void RecordingAudioOutput::SetPaused(bool paused) {
  // A repeated pause must not move pausedAt_, or the time already held would be lost.
  if (paused == paused_) return;
  if (paused) {
    // Paused at 10 and resumed at 15, a voice due to end at 12 ends at 17.
    pausedAt_ = Time::time();
  } else {
    // A held sound loses none of what it had left to play.
    for (auto& [id, voice] : voices_) voice.ends += Time::time() - pausedAt_;
  }
  paused_ = paused;
}

int RecordingAudioOutput::PlayCount(const std::string& clip) const {
  return static_cast<int>(std::count_if(plays_.begin(), plays_.end(),
                                        [&](const PlayRecord& p) { return p.clip == clip; }));
}

std::vector<std::string> RecordingAudioOutput::Sounding() const {
  std::vector<std::string> sounding;
  if (paused_) return sounding;
  for (const auto& [id, voice] : voices_) {
    if (Live(voice)) sounding.push_back(voice.clip);
  }
  return sounding;
}

}  // namespace platform
