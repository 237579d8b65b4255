#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// A named sound: 16-bit samples at kSampleRate, mono or interleaved stereo.
// The samples are made by the clip's recipe on first use, so a run that only
// records what would play never pays for making them.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  using Samples = std::vector<std::int16_t>;

  // `seconds` is the length the recipe makes; the samples are cut or padded
  // to it.
  AudioClip(std::string name, float seconds, std::function<Samples()> recipe, int channels = 1);

  const std::string& name() const { return name_; }
  float length() const { return seconds_; }
  int channels() const { return channels_; }
  // Samples of all channels together.
  std::size_t sampleCount() const;
  const Samples& samples() const;

 private:
  std::string name_;
  float seconds_;
  int channels_;
  std::function<Samples()> recipe_;
  mutable std::once_flag made_;
  mutable Samples samples_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace platform
