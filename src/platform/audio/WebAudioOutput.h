#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/audio/AudioOutput.h"

namespace platform {

// The sound through the page's Web Audio (the browser build only): each
// clip becomes one audio buffer, made on its first play, and each voice a
// buffer source with its own gain, pan and playback rate. Browsers let a page
// sound only after a tap, so until the first one (and during the
// application's pause) the context is held: loops start held, one-shots are
// dropped, as the pause has them.
class WebAudioOutput : public AudioOutput {
 public:
  WebAudioOutput();

  VoiceId Play(const AudioClipRef& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetPaused(bool paused) override;

 private:
  int BufferOf(const AudioClipRef& clip);

  // The page's buffer of each clip, while the clip lives.
  std::map<const AudioClip*, std::pair<std::weak_ptr<const AudioClip>, int>> buffers_;
  int nextBuffer_ = 1;
};

}  // namespace platform
