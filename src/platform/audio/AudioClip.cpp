/*
 * Makes a clip's samples once, on demand, and fits them to the length the clip declares.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <utility>

namespace platform {

AudioClip::AudioClip(std::string name, float seconds, std::function<Samples()> recipe, int channels)
    : name_(std::move(name)), seconds_(seconds), channels_(channels), recipe_(std::move(recipe)) {}

std::size_t AudioClip::sampleCount() const {
  // Frames are rounded before the channels multiply, so the count is whole frames: 0.5 s of stereo
  // is 22050 * 2 = 44100.
  return static_cast<std::size_t>(std::lround(static_cast<double>(seconds_) * kSampleRate)) *
         static_cast<std::size_t>(channels_);
}

const AudioClip::Samples& AudioClip::samples() const {
  std::call_once(made_, [this] {
    // Without a recipe the empty result is padded to silence below.
    samples_ = recipe_ ? recipe_() : Samples{};
    samples_.resize(sampleCount(), 0);
  });
  return samples_;
}

}  // namespace platform
