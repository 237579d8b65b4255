/*
 * Plays clips through the current audio output and keeps the voice ids so that it can stop them.
 * The main clip has one voice, replaced by each Play that goes through, while one-shots gather in
 * a list; disabling stops both.
 */
#include "platform/device/AudioSource.h"

namespace platform {

void AudioSource::Play() {
  if (!audible() || !clip) return;
  AudioOutput& output = AudioOutput::Current();
  output.Stop(voice_);
  voice_ = output.Play(clip, {.volume = volume, .pitch = pitch, .loop = loop});
}

void AudioSource::Stop() {
  AudioOutput::Current().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  return voice_ != 0 && AudioOutput::Current().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale, float pitchScale) {
  if (!audible() || !oneShot) return;
  AudioOutput& output = AudioOutput::Current();
  // Ended one-shots are dropped here, so the list does not grow with every shot.
  std::erase_if(oneShots_, [&](VoiceId v) { return !output.IsPlaying(v); });
  const VoiceId v =
      output.Play(oneShot, {.volume = volume * volumeScale, .pitch = pitch * pitchScale});
  if (v != 0) oneShots_.push_back(v);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  AudioOutput& output = AudioOutput::Current();
  for (VoiceId v : oneShots_) output.Stop(v);
  oneShots_.clear();
}

}  // namespace platform
