/*
 * Reads the raw samples of the game's clips and holds them to limits on loudness, length and
 * edges, without playing anything. One parameterised check covers the short effects, and a second
 * one measures the music loop.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/SoundBank.h"
#include "support/Waveform.h"

namespace {

using content::GameSound;
using platform::AudioClip;
using testing_support::Peak;

// The peak limits are integer fractions of this: above 3276 and below 16383.
constexpr int kFullScale = 32767;

class EverySound : public testing::TestWithParam<GameSound> {};

TEST_P(EverySound, IsShortSoftAndStartsAndEndsInSilence) {
  const platform::AudioClipRef& clip = content::SoundClip(GetParam());
  ASSERT_NE(clip, nullptr);
  EXPECT_LE(clip->length(), 1.5f) << clip->name();
  const AudioClip::Samples& samples = clip->samples();
  const int peak = Peak(samples);
  EXPECT_GT(peak, kFullScale / 10) << clip->name();
  EXPECT_LT(peak, kFullScale / 2) << clip->name();
  // No click where it starts or is cut off.
  EXPECT_LT(std::abs(samples.front()), 300) << clip->name();
  // Peak gets just the last 100 samples, so the clip must hold at least that many.
  EXPECT_LT(Peak({samples.end() - 100, samples.end()}), 300) << clip->name();
}

// The clip's name becomes the test's name, so it must be unique and made of characters that
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Bank, EverySound,
                         testing::Values(GameSound::Pickup, GameSound::CoinsArrive,
                                         GameSound::Purchase, GameSound::PurchaseRefused,
                                         GameSound::LevelUpClaim, GameSound::RewardPaid,
                                         GameSound::FlyingBonus, GameSound::Tap,
                                         GameSound::PopupOpen),
                         [](const auto& info) { return content::SoundClip(info.param)->name(); });

TEST(Music, IsAQuietLoopOfEightBarsThatRunsOnWithoutASeam) {
  const platform::AudioClipRef& music = content::MusicClip();
  EXPECT_EQ(music->name(), "Music");
  // 32 beats of 60/90 s each, about 21.33 s.
  EXPECT_NEAR(music->length(), 8 * 4 * 60.0f / 90.0f, 1e-3f);
  const AudioClip::Samples& samples = music->samples();
  EXPECT_LT(Peak(samples), kFullScale / 2);
  EXPECT_GT(Peak(samples), kFullScale / 10);
  // The end runs into the start as if the track went on.
  EXPECT_LT(std::abs(samples.back() - samples.front()), 1500);
}

}  // namespace
