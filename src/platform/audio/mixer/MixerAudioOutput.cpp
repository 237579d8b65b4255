#include "platform/audio/mixer/MixerAudioOutput.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

#include <stdexcept>
#include <string>

namespace platform {

namespace {
constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz
constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4.0f;
constexpr std::size_t kResamplerTail = 2048;
// A stopped voice's channel ends this long after, its fade done by then.
constexpr int kStopMilliseconds = 60;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Full level on both sides at the centre, the far side falling away off it.
void Pan(int channel, float pan) {
  const float p = std::clamp(pan, -1.0f, 1.0f);
  const auto side = [](float level) { return static_cast<Uint8>(std::lround(level * 255.0f)); };
  Mix_SetPanning(channel, side(std::min(1.0f, 1.0f - p)), side(std::min(1.0f, 1.0f + p)));
}
}  // namespace

MixerAudioOutput::MixerAudioOutput() {
  if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    throw std::runtime_error(Mix_GetError());
  }
  // The device may settle on another rate or channel count than was asked for, so Convert uses the
  // values read back here.
  if (Mix_QuerySpec(&frequency_, &format_, &channels_) == 0) {
    // The reason is copied before closing, which could replace it. The destructor does not run
    // when the constructor throws, so the device is closed here.
    const std::string reason = Mix_GetError();
    Mix_CloseAudio();
    throw std::runtime_error(reason);
  }
  Mix_AllocateChannels(kChannels);
}

MixerAudioOutput::~MixerAudioOutput() {
  // What still sounds fades out through a few of the device's buffers first.
  for (auto& [id, voice] : voices_) voice.fade->FadeOut();
  if (!(voices_.empty() && stopping_.empty()) && !paused_) SDL_Delay(kStopMilliseconds + 50);
  Mix_HaltChannel(-1);
  SDL_LockAudio();
  stopping_.clear();
  voices_.clear();
  SDL_UnlockAudio();
  Mix_CloseAudio();
}

std::vector<std::uint8_t> MixerAudioOutput::Convert(const AudioClip& clip, float pitch) const {
  // Read as if recorded at a higher rate, the clip plays faster and higher.
  const int from = static_cast<int>(
      std::lround(AudioClip::kSampleRate * std::clamp(pitch, kLowestPitch, kHighestPitch)));
  SDL_AudioStream* stream =
      SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), from, format_,
                         static_cast<Uint8>(channels_), frequency_);
  if (!stream) return {};
  const AudioClip::Samples& samples = clip.samples();
  // The resampler holds back the last few hundred samples it is given: a
  // silent tail pushes the clip's own end through, and is cut off after.
  const AudioClip::Samples tail(kResamplerTail * static_cast<std::size_t>(clip.channels()), 0);
  std::vector<std::uint8_t> pcm;
  if (SDL_AudioStreamPut(stream, samples.data(),
                         static_cast<int>(samples.size() * sizeof(std::int16_t))) == 0 &&
      SDL_AudioStreamPut(stream, tail.data(),
                         static_cast<int>(tail.size() * sizeof(std::int16_t))) == 0 &&
      SDL_AudioStreamFlush(stream) == 0) {
    pcm.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, pcm.data(), static_cast<int>(pcm.size()));
    const std::size_t frameBytes =
        static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format_) / 8 * channels_);
    const auto frames = static_cast<std::size_t>(std::llround(
        static_cast<double>(samples.size() / static_cast<std::size_t>(clip.channels())) *
        frequency_ / static_cast<double>(from)));
    pcm.resize(std::min(got > 0 ? static_cast<std::size_t>(got) : 0, frames * frameBytes));
  }
  SDL_FreeAudioStream(stream);
  return pcm;
}

bool MixerAudioOutput::Holds(const Voice& voice) {
  // Channels are reused, so a playing channel may carry a later voice, and a finished one may
  // still name its last chunk: both tests are needed.
  return Mix_Playing(voice.channel) != 0 && Mix_GetChunk(voice.channel) == voice.chunk.get();
}

void MixerAudioOutput::FreeFinished() {
  // Under the audio lock: a channel that has ended has let its effect go too.
  SDL_LockAudio();
  std::erase_if(voices_, [](const auto& entry) { return !Holds(entry.second); });
  std::erase_if(stopping_, [](const Voice& voice) { return !Holds(voice); });
  SDL_UnlockAudio();
}

VoiceId MixerAudioOutput::Play(const AudioClipRef& clip, const VoiceSettings& settings) {
  if (!clip || (paused_ && !settings.loop)) return 0;
  FreeFinished();
  Voice voice;
  voice.pcm = Convert(*clip, settings.pitch);
  if (voice.pcm.empty()) return 0;
  voice.chunk.reset(Mix_QuickLoad_RAW(voice.pcm.data(), static_cast<Uint32>(voice.pcm.size())));
  if (!voice.chunk) return 0;
  Mix_VolumeChunk(voice.chunk.get(), MixerVolume(settings.volume));
  voice.fade = std::make_unique<EdgeFade>(frequency_, channels_);
  // The fade is in place before the channel's first samples are mixed.
  SDL_LockAudio();
  voice.channel = Mix_PlayChannel(-1, voice.chunk.get(), settings.loop ? -1 : 0);
  if (voice.channel >= 0) {
    Pan(voice.channel, settings.pan);
    voice.fade->Attach(voice.channel);
    if (paused_) Mix_Pause(voice.channel);
  }
  SDL_UnlockAudio();
  if (voice.channel < 0) return 0;
  const VoiceId id = NewVoice();
  voices_.emplace(id, std::move(voice));
  return id;
}

void MixerAudioOutput::Stop(VoiceId voice) {
  const auto found = voices_.find(voice);
  if (found == voices_.end()) return;
  if (Holds(found->second)) {
    found->second.fade->FadeOut();
    Mix_ExpireChannel(found->second.channel, kStopMilliseconds);
    stopping_.push_back(std::move(found->second));
  }
  voices_.erase(found);
}

void MixerAudioOutput::SetVolume(VoiceId voice, float volume) {
  if (const auto found = voices_.find(voice); found != voices_.end()) {
    Mix_VolumeChunk(found->second.chunk.get(), MixerVolume(volume));
  }
}

void MixerAudioOutput::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  // Faded out before the channels hold, and back in as they go on.
  for (auto& [id, voice] : voices_) {
    if (paused) {
      voice.fade->FadeOut();
    } else {
      voice.fade->FadeIn();
    }
  }
  if (paused) {
    if (!voices_.empty()) SDL_Delay(kStopMilliseconds);
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

bool MixerAudioOutput::IsPlaying(VoiceId voice) const {
  const auto found = voices_.find(voice);
  return found != voices_.end() && Holds(found->second);
}

}  // namespace platform
