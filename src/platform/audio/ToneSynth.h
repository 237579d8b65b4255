#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

enum class Wave {
  Sine,
  Triangle,
  Bell,  // a sine with quickly fading overtones: a struck, soft sound
};

// One note of a synthesised sound: it rises over `attack`, falls by e every
// `decay` seconds (0: held), and fades out over `release` after `duration`.
struct Tone {
  float start = 0.0f;  // seconds into the clip
  float duration = 0.2f;
  float frequency = 440.0f;
  float glideTo = 0.0f;  // the frequency reached at the end of `duration`; 0 keeps it
  float amplitude = 0.2f;
  Wave wave = Wave::Sine;
  float attack = 0.005f;
  float decay = 0.0f;
  float release = 0.02f;
  float tremoloHz = 0.0f;  // a slow swell of the level, by up to tremoloDepth
  float tremoloDepth = 0.0f;
};

// The equal-tempered frequency of a MIDI note number (69 is A at 440 Hz).
float NoteFrequency(int midiNote);

// `tones` summed into `seconds` of samples, clipped to full scale. With
// `wrap`, what sounds past the end goes on from the start, so that the clip
// loops without a seam.
AudioClip::Samples RenderTones(const std::vector<Tone>& tones, float seconds, bool wrap);

// A clip that renders `tones` on first use.
AudioClipRef ToneClip(std::string name, float seconds, std::vector<Tone> tones, bool wrap = false);

}  // namespace platform
