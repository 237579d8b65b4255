#include "platform/audio/WebAudioOutput.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, AudioStart, (), {
  const audio = { context: null, buffers: new Map(), voices: new Map(), paused: false };
  window.citysweepAudio = audio;
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  audio.context = new Context();
  // Sound is allowed from the first tap or key on.
  const unlock = () => {
    if (!audio.paused) audio.context.resume();
  };
  for (const name of ["pointerdown", "touchend", "keydown"]) {
    window.addEventListener(name, unlock, { capture: true });
  }
});

EM_JS(void, AudioMakeBuffer, (int id, const short* samples, int count, int rate), {
  const audio = window.citysweepAudio;
  if (!audio.context) return;
  const buffer = audio.context.createBuffer(1, Math.max(count, 1), rate);
  const channel = buffer.getChannelData(0);
  for (let i = 0; i < count; ++i) channel[i] = HEAP16[(samples >> 1) + i] / 32768;
  audio.buffers.set(id, buffer);
});

EM_JS(int, AudioPlay, (double voice, int buffer, float volume, float pitch, int loop), {
  const audio = window.citysweepAudio;
  if (!audio.context || !audio.buffers.has(buffer)) return 0;
  if (audio.context.state !== "running" && !loop) return 0;
  const source = audio.context.createBufferSource();
  source.buffer = audio.buffers.get(buffer);
  source.loop = !!loop;
  source.playbackRate.value = pitch;
  const gain = audio.context.createGain();
  gain.gain.value = volume;
  source.connect(gain).connect(audio.context.destination);
  source.onended = () => audio.voices.delete(voice);
  audio.voices.set(voice, source);
  source.start();
  return 1;
});

EM_JS(void, AudioStop, (double voice), {
  const source = window.citysweepAudio.voices.get(voice);
  if (!source) return;
  window.citysweepAudio.voices.delete(voice);
  source.stop();
});

EM_JS(int, AudioIsPlaying, (double voice), {
  return window.citysweepAudio.voices.has(voice) ? 1 : 0;
});

EM_JS(void, AudioPause, (int paused), {
  const audio = window.citysweepAudio;
  audio.paused = !!paused;
  if (!audio.context) return;
  paused ? audio.context.suspend() : audio.context.resume();
});
// clang-format on

namespace platform {

WebAudioOutput::WebAudioOutput() {
  AudioStart();
}

int WebAudioOutput::BufferOf(const AudioClipRef& clip) {
  auto found = buffers_.find(clip.get());
  if (found != buffers_.end() && !found->second.first.expired()) return found->second.second;
  const int id = nextBuffer_++;
  const AudioClip::Samples& samples = clip->samples();
  AudioMakeBuffer(id, samples.data(), static_cast<int>(samples.size()), AudioClip::kSampleRate);
  buffers_[clip.get()] = {clip, id};
  return id;
}

VoiceId WebAudioOutput::Play(const AudioClipRef& clip, const VoiceSettings& settings) {
  if (!clip) return 0;
  const VoiceId voice = NewVoice();
  // Voice numbers pass to the page as doubles, exact far beyond any session.
  if (!AudioPlay(static_cast<double>(voice), BufferOf(clip), settings.volume, settings.pitch,
                 settings.loop ? 1 : 0)) {
    return 0;
  }
  return voice;
}

void WebAudioOutput::Stop(VoiceId voice) {
  AudioStop(static_cast<double>(voice));
}

bool WebAudioOutput::IsPlaying(VoiceId voice) const {
  return AudioIsPlaying(static_cast<double>(voice)) != 0;
}

void WebAudioOutput::SetPaused(bool paused) {
  AudioPause(paused ? 1 : 0);
}

}  // namespace platform
