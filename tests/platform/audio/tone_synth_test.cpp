/*
 * Renders tones and clips to samples and checks the numbers. Pitch is read by counting periods
 * over a stretch of samples, level by the highest sample, and timing by which samples are zero.
 * The stretches are worked out at 44100 samples a second, with 32767 as full scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio/ToneSynth.h"
#include "support/Waveform.h"

namespace {

using platform::AudioClip;
using platform::Tone;
using testing_support::Peak;
using testing_support::Periods;

// Twelve notes double the frequency, so 81 is twice 69. Note 60 lies nine below 69: 440 *
// 2^(-9/12) is about 261.626.
TEST(ToneSynth, NotesAreEqualTemperedFromA440) {
  EXPECT_FLOAT_EQ(platform::NoteFrequency(69), 440.0f);
  EXPECT_FLOAT_EQ(platform::NoteFrequency(81), 880.0f);
  EXPECT_NEAR(platform::NoteFrequency(60), 261.626f, 0.01f);
}

TEST(ToneSynth, AToneSoundsAtItsPitchAndLevelFromItsStartOnly) {
  Tone a;
  a.start = 0.25f;
  a.duration = 0.5f;
  a.frequency = 440.0f;
  a.amplitude = 0.5f;
  const AudioClip::Samples samples = platform::RenderTones({a}, 1.0f, false);
  ASSERT_EQ(samples.size(), 44100u);
  const std::size_t start = 44100 / 4;
  for (std::size_t i = 0; i < start; ++i) ASSERT_EQ(samples[i], 0) << i;
  EXPECT_NEAR(Periods(samples, start, start + 44100 / 2), 220, 1);
  EXPECT_NEAR(Peak(samples), 0.5 * 32767, 200);
  // After its release the clip is silent again.
  for (std::size_t i = 44100 * 4 / 5; i < samples.size(); ++i) ASSERT_EQ(samples[i], 0) << i;
}

TEST(ToneSynth, AGlideEndsAtItsTargetAndLoudSumsAreClippedNotWrapped) {
  Tone glide;
  glide.duration = 1.0f;
  glide.frequency = 220.0f;
  glide.glideTo = 440.0f;
  glide.amplitude = 3.0f;
  const AudioClip::Samples samples = platform::RenderTones({glide}, 1.0f, false);
  // Over the first and last tenth: near 220 and near 440 periods a second.
  EXPECT_NEAR(Periods(samples, 0, 4410), 23, 2);
  // The pitch is still rising within this tenth, so the count stays under the 44 periods of a
  // steady 440 Hz.
  EXPECT_NEAR(Periods(samples, 44100 - 4410, 44100), 43, 2);
  EXPECT_EQ(Peak(samples), 32767);
}

TEST(ToneSynth, AWrappedClipCarriesTheSoundPastItsEndOverItsStart) {
  Tone late;
  // 0.9 + 0.3 runs 0.2 s past the one-second clip, so when wrapped it covers the first 8820
  // samples, twice the stretch checked below.
  late.start = 0.9f;
  late.duration = 0.3f;
  late.release = 0.0f;
  const AudioClip::Samples plain = platform::RenderTones({late}, 1.0f, false);
  const AudioClip::Samples looped = platform::RenderTones({late}, 1.0f, true);
  EXPECT_EQ(Peak({plain.begin(), plain.begin() + 4410}), 0);
  EXPECT_GT(Peak({looped.begin(), looped.begin() + 4410}), 5000);
  // Seamless: the end runs into the start as one wave.
  EXPECT_LT(std::abs(looped.back() - looped.front()), 2000);
}

TEST(ToneSynth, AClipMakesItsSamplesOnFirstUseOnly) {
  int made = 0;
  const AudioClip clip("Counted", 0.1f, [&made] {
    ++made;
    return AudioClip::Samples(10, 7);
  });
  EXPECT_EQ(made, 0);
  EXPECT_EQ(clip.sampleCount(), 4410u);
  EXPECT_EQ(clip.samples().size(), 4410u);  // padded to its length
  EXPECT_EQ(clip.samples()[9], 7);
  EXPECT_EQ(clip.samples()[10], 0);
  // samples() has been called three times by now; a count of 1 shows that the first result is
  // kept.
  EXPECT_EQ(made, 1);
}

}  // namespace
