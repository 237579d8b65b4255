/*
 * Ramps a mixer channel's level inside its own sample buffers. Attach registers Apply, and
 * SDL_mixer then hands it each buffer together with this object, which must outlive the
 * registration.
 */
#include "platform/audio/mixer/EdgeFade.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>

namespace platform {

// At 44100 Hz the 0.01 seconds are 441 frames, so the gain moves by 1/441 a frame.
EdgeFade::EdgeFade(int frequency, int channels)
    : step_(1.0f / (kSeconds * static_cast<float>(frequency))), channels_(channels) {}

bool EdgeFade::Attach(int channel) {
  return Mix_RegisterEffect(channel, &EdgeFade::Apply, nullptr, this) != 0;
}

void EdgeFade::Apply(int, void* stream, int bytes, void* self) {
  auto& fade = *static_cast<EdgeFade*>(self);
  const float target = fade.target_.load();
  if (fade.gain_ == 1.0f && target == 1.0f) return;
  auto* samples = static_cast<std::int16_t*>(stream);
  const int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / fade.channels_;
  for (int f = 0; f < frames; ++f) {
    // Clamping lands the gain on exactly 1, which the early return above tests for.
    fade.gain_ = fade.gain_ < target ? std::min(target, fade.gain_ + fade.step_)
                                     : std::max(target, fade.gain_ - fade.step_);
    for (int c = 0; c < fade.channels_; ++c) {
      std::int16_t& s = samples[f * fade.channels_ + c];
      s = static_cast<std::int16_t>(static_cast<float>(s) * fade.gain_);
    }
  }
}

}  // namespace platform
