#pragma once

#include <atomic>

namespace platform {

// A mixer channel's own gain, ramped sample by sample toward its target:
// SDL_mixer's fades step once per buffer, which clicks. A voice starts at
// 0 rising to 1; stopping and the pause set the target to 0, the pause's end
// back to 1. The target is set on the main thread, the ramp runs on the
// audio thread.
class EdgeFade {
 public:
  static constexpr float kSeconds = 0.01f;

  EdgeFade(int frequency, int channels);
  // Registers the ramp on `channel`, playing 16-bit samples.
  bool Attach(int channel);
  void FadeOut() { target_.store(0.0f); }
  void FadeIn() { target_.store(1.0f); }

 private:
  static void Apply(int channel, void* stream, int bytes, void* self);

  std::atomic<float> target_{1.0f};
  float gain_ = 0.0f;  // the audio thread's
  float step_;
  int channels_;
};

}  // namespace platform
