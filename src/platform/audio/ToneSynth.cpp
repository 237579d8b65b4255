/*
 * Turns lists of tones into 16-bit samples. RenderTones sums the tones into one float buffer
 * through AddTone, which multiplies a wave by its envelope sample by sample, and only then clamps
 * and converts the sum. ToneClip puts the same rendering behind a clip as a callback.
 */
#include "platform/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double WaveAt(Wave wave, double phase, double t) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(phase);
    case Wave::Triangle: {
      // x is the part of the cycle gone by: the wave is -1 at 0, rises to 1 at 0.5 and falls back.
      const double x = std::fmod(phase / kTwoPi, 1.0);
      return 1.0 - 4.0 * std::abs(x - 0.5);
    }
    case Wave::Bell:
      return (std::sin(phase) + 0.45 * std::exp(-t / 0.06) * std::sin(2.0 * phase) +
              0.2 * std::exp(-t / 0.03) * std::sin(3.0 * phase)) /
             1.2;
  }
  return 0.0;
}

double Envelope(const Tone& tone, double t) {
  double level = 1.0;
  if (tone.attack > 0 && t < tone.attack) {
    level = t / tone.attack;
  } else if (tone.decay > 0) {
    // The fall starts where the rise ends: with attack 0.005 and decay 0.1 the level is 1/e, about
    // 0.37, at 0.105 s.
    level = std::exp(-(t - tone.attack) / tone.decay);
  }
  if (t > tone.duration) {
    // Release scales the level the decay has reached, so the fade starts without a jump.
    level *= tone.release > 0 ? std::max(0.0, 1.0 - (t - tone.duration) / tone.release) : 0.0;
  }
  if (tone.tremoloHz > 0) {
    // The factor swings between 1 and 1 - tremoloDepth, starting at 1.
    level *= 1.0 - tone.tremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * tone.tremoloHz * t));
  }
  return level;
}

void AddTone(const Tone& tone, std::vector<float>& mix, bool wrap) {
  const double rate = AudioClip::kSampleRate;
  const auto first = static_cast<std::int64_t>(std::lround(tone.start * rate));
  const auto count = static_cast<std::int64_t>(std::ceil((tone.duration + tone.release) * rate));
  const auto size = static_cast<std::int64_t>(mix.size());
  const double from = tone.frequency;
  const double to = tone.glideTo > 0 ? tone.glideTo : tone.frequency;
  double phase = 0.0;
  for (std::int64_t i = 0; i < count; ++i) {
    std::int64_t at = first + i;
    if (at >= size) {
      // The size check also keeps the modulo below from dividing by zero.
      if (!wrap || size == 0) break;
      at %= size;
    }
    const double t = static_cast<double>(i) / rate;
    const double along = tone.duration > 0 ? std::min(t / tone.duration, 1.0) : 1.0;
    // Phase is summed step by step, so a glide changes the pitch without a click from a jump in
    // the wave.
    phase += kTwoPi * (from + (to - from) * along) / rate;
    mix[static_cast<std::size_t>(at)] +=
        static_cast<float>(tone.amplitude * Envelope(tone, t) * WaveAt(tone.wave, phase, t));
  }
}

}  // namespace

float NoteFrequency(int midiNote) {
  // Twelve notes double the frequency: 81 gives 880 Hz, 57 gives 220 Hz.
  return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

AudioClip::Samples RenderTones(const std::vector<Tone>& tones, float seconds, bool wrap) {
  std::vector<float> mix(
      static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * AudioClip::kSampleRate)),
      0.0f);
  for (const Tone& tone : tones) AddTone(tone, mix, wrap);
  AudioClip::Samples samples(mix.size());
  std::transform(mix.begin(), mix.end(), samples.begin(), [](float x) {
    return static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
  });
  return samples;
}

AudioClipRef ToneClip(std::string name, float seconds, std::vector<Tone> tones, bool wrap) {
  return std::make_shared<const AudioClip>(
      std::move(name), seconds,
      [tones = std::move(tones), seconds, wrap] { return RenderTones(tones, seconds, wrap); });
}

}  // namespace platform
