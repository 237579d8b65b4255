/*
 * Plays one voice for the clip, a list of one-shots and a list of voices fading out, all through
 * the current AudioOutput. CrossfadeTo hands the playing voice to the fading list and starts the
 * next clip at volume zero; Update then moves both sides every frame until the fade ends.
 */
#include "platform/device/AudioSource.h"

#include <algorithm>

#include "platform/time/Time.h"

namespace platform {

float AudioSource::FadeIn() const {
  return faded_ < fadeSeconds_ ? faded_ / fadeSeconds_ : 1.0f;
}

void AudioSource::Play() {
  if (!audible() || !clip) return;
  AudioOutput& output = AudioOutput::Current();
  output.Stop(voice_);
  voice_ = output.Play(clip, {.volume = ClipVolume(), .pitch = pitch, .loop = loop});
}

void AudioSource::SetClipLevel(float level) {
  clipLevel_ = level;
  AudioOutput::Current().SetVolume(voice_, ClipVolume());
}

void AudioSource::CrossfadeTo(const AudioClipRef& next, float seconds) {
  if (next == clip) return;
  clip = next;
  if (!audible() || !isPlaying() || seconds <= 0.0f) {
    // With no fade length FadeIn gives 1, so the clip starts at its full level.
    fadeSeconds_ = 0.0f;
    Play();
    return;
  }
  // Taken before the fade restarts: a clip 0.5 seconds into a 2 second fade leaves from a quarter
  // of its level, not from full.
  fadingOut_.push_back({voice_, ClipVolume()});
  // Forgotten here, or Play would stop the voice that is meant to fade out.
  voice_ = 0;
  fadeSeconds_ = seconds;
  faded_ = 0.0f;
  Play();
}

void AudioSource::Update() {
  if (fadeSeconds_ <= 0.0f) return;
  faded_ += Time::deltaTime();
  AudioOutput& output = AudioOutput::Current();
  const float in = FadeIn();
  output.SetVolume(voice_, ClipVolume());
  // Halfway through, a voice that left from 0.8 is at 0.4.
  for (const Fading& fading : fadingOut_) output.SetVolume(fading.voice, fading.from * (1.0f - in));
  if (in >= 1.0f) {
    for (const Fading& fading : fadingOut_) output.Stop(fading.voice);
    fadingOut_.clear();
    fadeSeconds_ = 0.0f;
  }
}

void AudioSource::Stop() {
  AudioOutput::Current().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  return voice_ != 0 && AudioOutput::Current().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale, float pitchScale,
                              float pan) {
  if (!audible() || !oneShot) return;
  AudioOutput& output = AudioOutput::Current();
  // Ended one-shots are dropped here, so the list does not grow with every play.
  std::erase_if(oneShots_, [&](VoiceId v) { return !output.IsPlaying(v); });
  const VoiceId v = output.Play(
      oneShot, {.volume = volume * volumeScale, .pitch = pitch * pitchScale, .pan = pan});
  if (v != 0) oneShots_.push_back(v);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  AudioOutput& output = AudioOutput::Current();
  for (const Fading& fading : fadingOut_) output.Stop(fading.voice);
  fadingOut_.clear();
  fadeSeconds_ = 0.0f;
  for (VoiceId v : oneShots_) output.Stop(v);
  oneShots_.clear();
}

}  // namespace platform
