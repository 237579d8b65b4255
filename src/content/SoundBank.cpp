/*
 * Builds the background track and the effects out of synthesised tones and hands out references to
 * the finished clips. MakeSound and MakeMusic gather Tone values in a vector and pass them to
 * platform::ToneClip with a name and a length in seconds. The first request for either kind
 * constructs the one static Bank, which makes the whole set; later requests only look up what it
 * holds. A GameSound's numeric value is its index in the bank, so the enum and the array must stay
 * in step.
 */
#include "content/SoundBank.h"

#include <array>
#include <vector>

#include "platform/audio/ToneSynth.h"

namespace content {

namespace {

using platform::Tone;
using platform::Wave;

// MIDI note numbers of the notes used; 60 is middle C.
constexpr int F2 = 41, G2 = 43, A2 = 45, C3 = 48;
constexpr int A3 = 57, B3 = 59, C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67;
constexpr int A4 = 69, B4 = 71, C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81;
constexpr int C6 = 84, D6 = 86, E6 = 88, G6 = 91;

// Fills the fields that the sounds share; glide, attack, release and tremolo keep Tone's defaults
// unless the caller sets them on the returned copy.
Tone Note(int note, float start, float duration, float amplitude, Wave wave, float decay) {
  Tone tone;
  tone.start = start;
  tone.duration = duration;
  tone.frequency = platform::NoteFrequency(note);
  tone.amplitude = amplitude;
  tone.wave = wave;
  tone.decay = decay;
  return tone;
}

// Notes one after another, `gap` seconds apart (0: together).
void Run(std::vector<Tone>& tones, std::initializer_list<int> notes, float start, float gap,
         float duration, float amplitude, Wave wave, float decay) {
  // Notes overlap when `gap` is shorter than `duration`: Purchase starts a note every 0.06 s and
  // each lasts 0.2 s, so up to four sound together.
  float at = start;
  for (int note : notes) {
    tones.push_back(Note(note, at, duration, amplitude, wave, decay));
    at += gap;
  }
}

// The pitch glides from one note to the other over a fixed 0.6 s, with a tremolo of 6 Hz giving
// 3.6 wobbles. FlyingBonus starts its second swoop at 0.6 s, just as the first one's duration
// ends, and on the same note.
Tone Swoop(int from, int to, float start) {
  Tone swoop = Note(from, start, 0.6f, 0.12f, Wave::Sine, 0.0f);
  swoop.glideTo = platform::NoteFrequency(to);
  swoop.attack = 0.2f;
  swoop.release = 0.2f;
  swoop.tremoloHz = 6.0f;
  swoop.tremoloDepth = 0.5f;
  return swoop;
}

// Each case returns its own clip, and its length must leave room for the latest tone. A value with
// no case falls out of the switch and gives a null clip, so a new enumerator needs a case here.
platform::AudioClipRef MakeSound(GameSound sound) {
  std::vector<Tone> t;
  switch (sound) {
    case GameSound::Pickup:
      t.push_back(Note(E6, 0.0f, 0.05f, 0.22f, Wave::Bell, 0.04f));
      t.push_back(Note(G6, 0.02f, 0.05f, 0.08f, Wave::Sine, 0.03f));
      return platform::ToneClip("Pickup", 0.14f, t);
    case GameSound::CoinsArrive:
      Run(t, {G5, C6, E6}, 0.0f, 0.05f, 0.1f, 0.18f, Wave::Bell, 0.07f);
      return platform::ToneClip("CoinsArrive", 0.35f, t);
    case GameSound::Purchase:
      Run(t, {C5, E5, G5, C6}, 0.0f, 0.06f, 0.2f, 0.18f, Wave::Bell, 0.12f);
      return platform::ToneClip("Purchase", 0.55f, t);
    case GameSound::PurchaseRefused:
      Run(t, {E4, C4}, 0.0f, 0.13f, 0.09f, 0.24f, Wave::Triangle, 0.08f);
      return platform::ToneClip("PurchaseRefused", 0.32f, t);
    case GameSound::LevelUpClaim:
      Run(t, {C5, E5, G5}, 0.0f, 0.08f, 0.12f, 0.16f, Wave::Bell, 0.15f);
      // The run's notes start at 0, 0.08 and 0.16 s; this chord then starts at 0.26 s and lasts
      // 0.5 s, to 0.76 s, which leaves 0.24 s of the clip for its 0.2 s release.
      for (int note : {E5, G5, C6}) {
        Tone chord = Note(note, 0.26f, 0.5f, 0.1f, Wave::Sine, 0.35f);
        chord.release = 0.2f;
        t.push_back(chord);
      }
      return platform::ToneClip("LevelUpClaim", 1.0f, t);
    case GameSound::RewardPaid:
      Run(t, {G6, E6, D6, C6, A5, G5}, 0.0f, 0.05f, 0.12f, 0.12f, Wave::Bell, 0.09f);
      // With a gap of 0 both notes start at 0.35 s, just before the falling run's last note,
      // started at 0.25 s, reaches its end at 0.37 s.
      Run(t, {C6, E6}, 0.35f, 0.0f, 0.3f, 0.1f, Wave::Bell, 0.2f);
      return platform::ToneClip("RewardPaid", 0.9f, t);
    case GameSound::FlyingBonus:
      // A warbling swoop up and back down, as the bonus crosses the screen.
      t.push_back(Swoop(G4, D5, 0.0f));
      t.push_back(Swoop(D5, G4, 0.6f));
      return platform::ToneClip("FlyingBonus", 1.4f, t);
    case GameSound::Tap:
      t.push_back(Note(C6, 0.0f, 0.03f, 0.2f, Wave::Sine, 0.02f));
      return platform::ToneClip("Tap", 0.06f, t);
    case GameSound::PopupOpen:
      Run(t, {G5, C6}, 0.0f, 0.06f, 0.08f, 0.16f, Wave::Sine, 0.06f);
      return platform::ToneClip("PopupOpen", 0.25f, t);
  }
  return nullptr;
}

// One bar's harmony: `pad` sounds together, `bass` is struck twice, and `arpeggio` is picked
// through kPattern, whose entries must therefore stay within 0 to 3.
struct Chord {
  int bass;
  std::array<int, 3> pad;
  std::array<int, 4> arpeggio;
};

// 90 beats a minute, so a beat is about 0.667 s, a bar 2.667 s and the eight-bar track 21.33 s.
constexpr float kBeat = 60.0f / 90.0f;
constexpr float kBar = 4 * kBeat;

// I - vi - IV - V, twice; the second time a slow tune goes over it.
platform::AudioClipRef MakeMusic() {
  const std::array<Chord, 4> chords{{
      {C3, {C4, E4, G4}, {C5, E5, G5, C6}},
      {A2, {A3, C4, E4}, {A4, C5, E5, A5}},
      {F2, {A3, C4, F4}, {F4, A4, C5, F5}},
      {G2, {B3, D4, G4}, {G4, B4, D5, G5}},
  }};
  // Eight steps of half a beat fill one bar exactly.
  constexpr std::array<int, 8> kPattern{0, 1, 2, 3, 2, 1, 2, 1};
  // One line for each of bars 4 to 7. A line's notes share its bar equally, so fewer notes means
  // longer ones, and a line must hold at least one because the bar is divided by their number.
  const std::array<std::vector<int>, 4> tune{
      {{E5, G5, A5, G5}, {E5, D5, C5}, {A5, G5, F5, E5}, {D5}}};
  std::vector<Tone> t;
  for (int bar = 0; bar < 8; ++bar) {
    const Chord& chord = chords[static_cast<std::size_t>(bar % 4)];
    const float start = kBar * static_cast<float>(bar);
    for (int note : chord.pad) {
      Tone pad = Note(note, start, kBar - 0.2f, 0.035f, Wave::Triangle, 0.0f);
      pad.attack = 0.6f;
      pad.release = 0.8f;
      t.push_back(pad);
    }
    for (int beat : {0, 2}) {
      Tone bass =
          Note(chord.bass, start + kBeat * static_cast<float>(beat), 0.5f, 0.12f, Wave::Sine, 0.5f);
      bass.attack = 0.01f;
      bass.release = 0.15f;
      t.push_back(bass);
    }
    for (std::size_t step = 0; step < kPattern.size(); ++step) {
      t.push_back(Note(chord.arpeggio[static_cast<std::size_t>(kPattern[step])],
                       start + kBeat / 2 * static_cast<float>(step), 0.3f, 0.05f, Wave::Bell,
                       0.25f));
    }
    if (bar >= 4) {
      const std::vector<int>& line = tune[static_cast<std::size_t>(bar - 4)];
      // Four notes get 0.667 s each, three get 0.889 s and a single one the whole 2.667 s; each
      // then sounds for 80 percent of its share.
      const float length = kBar / static_cast<float>(line.size());
      for (std::size_t i = 0; i < line.size(); ++i) {
        Tone note = Note(line[i], start + length * static_cast<float>(i), length * 0.8f, 0.07f,
                         Wave::Bell, 0.6f);
        note.release = 0.2f;
        t.push_back(note);
      }
    }
  }
  // The length is eight whole bars, so a repeat comes in on the beat.
  return platform::ToneClip("Music", 8 * kBar, std::move(t), true);
}

// Counts the enumerators through the last one, so PopupOpen must stay last; one added after it
// would have no slot in the bank.
constexpr std::size_t kSoundCount = static_cast<std::size_t>(GameSound::PopupOpen) + 1;

struct Bank {
  platform::AudioClipRef music = MakeMusic();
  std::array<platform::AudioClipRef, kSoundCount> effects;
  Bank() {
    // The index is cast straight to the enum, which relies on the enumerators running from 0
    // without gaps.
    for (std::size_t i = 0; i < effects.size(); ++i)
      effects[i] = MakeSound(static_cast<GameSound>(i));
  }
};

// The static is constructed on the first call and kept until the program ends, so references into
// it can be held.
const Bank& TheBank() {
  static const Bank bank;
  return bank;
}

}  // namespace

const platform::AudioClipRef& MusicClip() {
  return TheBank().music;
}

// The index is not checked: `sound` must be one of the enumerators.
const platform::AudioClipRef& SoundClip(GameSound sound) {
  return TheBank().effects[static_cast<std::size_t>(sound)];
}

}  // namespace content
