/*
 * Plays synthesised tones through a real SDL mixer device whose output goes to a file, then
 * measures that file. The fixture opens the device, a test plays, pauses or stops voices in real
 * time, and Heard() closes the device and returns the left channel as samples. Stretches() then
 * cuts the samples into runs of sound, whose lengths, gaps, pitch and edges the tests compare with
 * what was asked for. No voice can be played or queried on the device after Heard(). The last test
 * opens a device that must fail and looks at the log instead.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/audio/ToneSynth.h"
#include "platform/audio/mixer/SoundDevice.h"
#include "platform/device/Log.h"
#include "support/Fresh.h"
#include "support/TempDir.h"
#include "support/Waveform.h"

namespace {

using platform::AudioOutput;
using platform::VoiceId;

constexpr int kRate = 44100;

// A stretch of sound in the mixed output, in frames.
struct Stretch {
  // The range is half open: `from` is the first loud frame and `to` is one past the last, so 4410
  // frames make 0.1 seconds.
  std::size_t from;
  std::size_t to;
  double seconds() const { return static_cast<double>(to - from) / kRate; }
};

// The mixer opened on SDL's disk driver, which writes the mixed sound to a
// file in real time instead of to a sound card.
class DiskSound : public testing_support::Fresh {
 protected:
  // SDL picks its driver from the environment when audio is opened, so both variables must be set
  // before the device is made.
  DiskSound() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    device.emplace();
  }
  ~DiskSound() override {
    // The device closes while its variables still stand. After Heard() the optional is already
    // empty and this does nothing.
    device.reset();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  static platform::AudioClipRef Sine(float seconds) {
    platform::Tone tone;
    tone.duration = seconds;
    tone.amplitude = 0.5f;
    tone.release = 0.0f;
    return platform::ToneClip("Sine", seconds, {tone});
  }

  static void Wait(double seconds) { SDL_Delay(static_cast<Uint32>(seconds * 1000)); }

  static bool WaitUntilDone(VoiceId voice) {
    // Gives up after 300 polls of 10 ms, about three seconds, so a voice that never ends fails the
    // test instead of hanging it.
    for (int i = 0; i < 300 && AudioOutput::Current().IsPlaying(voice); ++i) SDL_Delay(10);
    return !AudioOutput::Current().IsPlaying(voice);
  }

  // Closes the device and reads back the left channel of what it played.
  std::vector<std::int16_t> Heard() {
    // Closing comes first so that the file is complete when it is read. Each frame is two 16-bit
    // samples, left then right, and a cut-off last frame fails the read and is dropped.
    device.reset();
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> left;
    std::int16_t frame[2];
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) left.push_back(frame[0]);
    return left;
  }

  // The stretches of sound, apart where at least 50 ms are silent.
  static std::vector<Stretch> Stretches(const std::vector<std::int16_t>& left) {
    std::vector<Stretch> found;
    // At 44100 frames a second this is 2205 frames. A wave passes through zero twice a period, so
    // single quiet samples must not end a stretch: after sound ending at 100, a loud sample at
    // 2305 still joins it and one at 2306 starts a new one.
    const std::size_t gap = kRate / 20;
    for (std::size_t i = 0; i < left.size(); ++i) {
      if (std::abs(left[i]) < 64) continue;
      if (found.empty() || i - found.back().to > gap) found.push_back({i, i});
      found.back().to = i + 1;
    }
    return found;
  }

  // The order matters: the path is built from the folder, and the device, declared last, is
  // destroyed before the folder.
  testing_support::TempDir dir;
  std::string file = (dir / "mixed.raw").string();
  std::optional<platform::SoundDevice> device;
};

class PitchedTone : public DiskSound, public testing::WithParamInterface<float> {};

TEST_P(PitchedTone, PlaysThroughTheMixerForItsLengthAtItsPitch) {
  ASSERT_TRUE(device->isOpen());
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // Heard() and the frame arithmetic take this rate, sample format and channel count for granted,
  // so the test stops here if the device opened with others.
  ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
  ASSERT_EQ(frequency, kRate);
  ASSERT_EQ(format, AUDIO_S16SYS);
  ASSERT_EQ(channels, 2);

  const float pitch = GetParam();
  const VoiceId voice = AudioOutput::Current().Play(Sine(0.4f), {.pitch = pitch});
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(AudioOutput::Current().IsPlaying(voice));
  ASSERT_TRUE(WaitUntilDone(voice));
  Wait(0.1);
  const std::vector<std::int16_t> left = Heard();
  const std::vector<Stretch> sound = Stretches(left);
  ASSERT_EQ(sound.size(), 1u);
  // Pitch is a change of speed, so it shortens the sound as it raises it: at 2.0 the 0.4 seconds
  // become 0.2 and 440 Hz becomes 880, at 0.8 they become 0.5 seconds and 352 Hz.
  EXPECT_NEAR(sound[0].seconds(), 0.4 / pitch, 0.01);
  EXPECT_NEAR(testing_support::Periods(left, sound[0].from, sound[0].to) / sound[0].seconds(),
              440.0 * pitch, 440.0 * pitch * 0.02);
}

INSTANTIATE_TEST_SUITE_P(Pitches, PitchedTone, testing::Values(1.0f, 2.0f, 0.8f));

TEST_F(DiskSound, ThePauseFallsSilentAndGoesOnAndAStoppedVoiceEnds) {
  ASSERT_TRUE(device->isOpen());
  AudioOutput& output = AudioOutput::Current();
  const VoiceId loop = output.Play(Sine(0.1f), {.loop = true});
  Wait(0.3);
  output.SetPaused(true);
  // A held voice still counts as playing; only Stop() below ends it.
  EXPECT_TRUE(output.IsPlaying(loop));
  EXPECT_EQ(output.Play(Sine(0.1f), {}), 0u);  // a one-shot would be over by the end
  Wait(0.3);
  output.SetPaused(false);
  Wait(0.3);
  output.Stop(loop);
  EXPECT_FALSE(output.IsPlaying(loop));
  Wait(0.3);
  const std::vector<std::int16_t> left = Heard();
  const std::vector<Stretch> sound = Stretches(left);
  // The device keeps time by the wall clock, loosely on a busy machine.
  ASSERT_EQ(sound.size(), 2u);
  for (const Stretch& s : sound) {
    EXPECT_GT(s.seconds(), 0.15);
    EXPECT_LT(s.seconds(), 0.6);
  }
  EXPECT_GT(static_cast<double>(sound[1].from - sound[0].to) / kRate, 0.15);
  EXPECT_GT(static_cast<double>(left.size() - sound[1].to) / kRate, 0.1);
  // The pause fades out and back in rather than clicking.
  const auto edge = static_cast<std::ptrdiff_t>(kRate / 500);
  // One iterator marks where the sound stopped for the pause, the other where it came back. Each
  // edge is 88 frames, about 2 ms, and is compared with the peak of the first 100 ms after the
  // pause.
  const auto held = left.begin() + static_cast<std::ptrdiff_t>(sound[0].to);
  const auto back = left.begin() + static_cast<std::ptrdiff_t>(sound[1].from);
  const int full = testing_support::Peak({back, back + static_cast<std::ptrdiff_t>(kRate / 10)});
  EXPECT_LT(testing_support::Peak({held - edge, held}), full / 3);
  EXPECT_LT(testing_support::Peak({back, back + edge}), full / 3);
}

TEST_F(DiskSound, AVoiceRisesAndFallsOverMillisecondsInsteadOfClicking) {
  ASSERT_TRUE(device->isOpen());
  AudioOutput& output = AudioOutput::Current();
  platform::Tone abrupt;  // full level from its first period
  abrupt.duration = 0.1f;
  abrupt.amplitude = 0.5f;
  abrupt.attack = 0.0f;
  abrupt.release = 0.0f;
  const VoiceId loop = output.Play(platform::ToneClip("Abrupt", 0.1f, {abrupt}), {.loop = true});
  Wait(0.3);
  output.Stop(loop);
  Wait(0.3);
  const std::vector<std::int16_t> left = Heard();
  const std::vector<Stretch> sound = Stretches(left);
  ASSERT_EQ(sound.size(), 1u);
  const int full = testing_support::Peak({left.begin() + static_cast<std::ptrdiff_t>(sound[0].from),
                                          left.begin() + static_cast<std::ptrdiff_t>(sound[0].to)});
  // Half amplitude peaks near 16000 of 32767. Without this floor the edge checks below would say
  // little about a nearly silent recording.
  ASSERT_GT(full, 10000);
  // A tone cut in or off at once is at full level within a period (2.3 ms).
  const auto edge = static_cast<std::ptrdiff_t>(kRate / 500);
  const auto from = left.begin() + static_cast<std::ptrdiff_t>(sound[0].from);
  const auto to = left.begin() + static_cast<std::ptrdiff_t>(sound[0].to);
  // The 88 frames cover most of the tone's 100-frame period, including a crest, so an edge without
  // a fade would reach full level here and fail.
  EXPECT_LT(testing_support::Peak({from, from + edge}), full / 3);
  EXPECT_LT(testing_support::Peak({to - edge, to}), full / 3);
}

class NoSoundDevice : public testing_support::Fresh {};

TEST_F(NoSoundDevice, LeavesTheRecordingOutputAndSaysOnceWhyTheGameIsSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    const platform::SoundDevice device;
    EXPECT_FALSE(device.isOpen());
    auto* record = dynamic_cast<platform::RecordingAudioOutput*>(&AudioOutput::Current());
    ASSERT_NE(record, nullptr);
    // The recording output still accepts the sound and gives it an id. Playing one here also shows
    // that the first sound adds no second line about silence to the count below.
    EXPECT_NE(record->Play(platform::ToneClip("Blip", 0.1f, {}), {}), 0u);
  }
  unsetenv("SDL_AUDIODRIVER");
  int silent = 0;
  for (const auto& line : platform::Log::Lines()) {
    if (line.text.find("the game is silent") == std::string::npos) continue;
    ++silent;
    EXPECT_EQ(line.level, platform::LogLevel::Warning);
    EXPECT_NE(line.text.find("cannot open a sound device"), std::string::npos) << line.text;
  }
  EXPECT_EQ(silent, 1);
}

}  // namespace
