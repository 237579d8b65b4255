/*
 * Plays clips through the browser's Web Audio API. The EM_JS functions run in the page and share
 * one object there, holding the audio context, the sample buffers by number and the sounding
 * voices by VoiceId. The class below passes calls on to them and remembers which buffer number
 * belongs to which clip. Without a context nothing plays: Play returns 0.
 */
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

// Copies the samples into a page buffer, splitting interleaved channels. count covers all
// channels, so 10 stereo samples make 5 frames; at least one frame is made, as createBuffer
// rejects a length of zero.
EM_JS(void, AudioMakeBuffer, (int id, const short* samples, int count, int channels, int rate), {
  const audio = window.citysweepAudio;
  if (!audio.context) return;
  const frames = Math.max(Math.floor(count / channels), 1);
  const buffer = audio.context.createBuffer(channels, frames, rate);
  for (let c = 0; c < channels; ++c) {
    const channel = buffer.getChannelData(c);
    for (let i = 0; i < frames && i * channels + c < count; ++i) {
      // samples is a byte address while HEAP16 is indexed in 16-bit units, hence the shift.
      // Dividing by 32768 maps 16384 to 0.5 and -32768 to -1.
      channel[i] = HEAP16[(samples >> 1) + i * channels + c] / 32768;
    }
  }
  audio.buffers.set(id, buffer);
});

// While the context is not running, before the first tap or during a pause, a one-shot is refused
// but a loop is started: the context's clock stands still, so the loop sounds once it resumes.
EM_JS(int, AudioPlay, (double voice, int buffer, float volume, float pitch, float pan, int loop), {
  const audio = window.citysweepAudio;
  if (!audio.context || !audio.buffers.has(buffer)) return 0;
  if (audio.context.state !== "running" && !loop) return 0;
  const source = audio.context.createBufferSource();
  source.buffer = audio.buffers.get(buffer);
  source.loop = !!loop;
  source.playbackRate.value = pitch;
  const gain = audio.context.createGain();
  gain.gain.value = volume;
  let out = source.connect(gain);
  if (pan !== 0 && audio.context.createStereoPanner) {
    // Used only off centre: a panner at 0 would lower a mono sound to about 0.71 on each side.
    const panner = audio.context.createStereoPanner();
    panner.pan.value = pan;
    out = out.connect(panner);
  }
  out.connect(audio.context.destination);
  source.onended = () => audio.voices.delete(voice);
  audio.voices.set(voice, { source, gain });
  source.start();
  return 1;
});

// A stop or a change of level ramps over a few milliseconds, so that it
// never clicks.
EM_JS(void, AudioStop, (double voice), {
  const audio = window.citysweepAudio;
  const playing = audio.voices.get(voice);
  if (!playing) return;
  audio.voices.delete(voice);
  const now = audio.context.currentTime;
  playing.gain.gain.setTargetAtTime(0, now, 0.003);
  playing.source.stop(now + 0.02);
});

EM_JS(void, AudioSetVolume, (double voice, float volume), {
  const audio = window.citysweepAudio;
  const playing = audio.voices.get(voice);
  if (playing) playing.gain.gain.setTargetAtTime(volume, audio.context.currentTime, 0.003);
});

EM_JS(int, AudioIsPlaying, (double voice), {
  return window.citysweepAudio.voices.has(voice) ? 1 : 0;
});

// The flag is kept beside the suspend because unlock reads it: a tap during the pause must not
// resume the sound.
EM_JS(void, AudioPause, (int paused), {
  const audio = window.citysweepAudio;
  audio.paused = !!paused;
  if (!audio.context) return;
  paused ? audio.context.suspend() : audio.context.resume();
});
// clang-format on

namespace platform {

// Creates the page object that the other calls read, so it has to come first.
WebAudioOutput::WebAudioOutput() {
  AudioStart();
}

int WebAudioOutput::BufferOf(const AudioClipRef& clip) {
  auto found = buffers_.find(clip.get());
  // The key is a bare address, which a new clip may reuse after the old one is freed; an expired
  // entry therefore counts as a miss and is replaced.
  if (found != buffers_.end() && !found->second.first.expired()) return found->second.second;
  const int id = nextBuffer_++;
  // Runs the clip's recipe if nothing has yet, so a clip's first play bears the cost of making it.
  const AudioClip::Samples& samples = clip->samples();
  AudioMakeBuffer(id, samples.data(), static_cast<int>(samples.size()), clip->channels(),
                  AudioClip::kSampleRate);
  buffers_[clip.get()] = {clip, id};
  return id;
}

VoiceId WebAudioOutput::Play(const AudioClipRef& clip, const VoiceSettings& settings) {
  if (!clip) return 0;
  const VoiceId voice = NewVoice();
  // Voice numbers pass to the page as doubles, exact far beyond any session.
  if (!AudioPlay(static_cast<double>(voice), BufferOf(clip), settings.volume, settings.pitch,
                 settings.pan, settings.loop ? 1 : 0)) {
    // The voice number is spent even when the page refuses; numbers need only be unique, not
    // consecutive.
    return 0;
  }
  return voice;
}

// The page forgets the voice at once, so IsPlaying turns false while the 20 ms fade is still
// running.
void WebAudioOutput::Stop(VoiceId voice) {
  AudioStop(static_cast<double>(voice));
}

void WebAudioOutput::SetVolume(VoiceId voice, float volume) {
  AudioSetVolume(static_cast<double>(voice), volume);
}

bool WebAudioOutput::IsPlaying(VoiceId voice) const {
  return AudioIsPlaying(static_cast<double>(voice)) != 0;
}

void WebAudioOutput::SetPaused(bool paused) {
  AudioPause(paused ? 1 : 0);
}

}  // namespace platform
