/*
 * Checks the game's sound bank against the real resource directory: loudness, silent edges, loop
 * points, the notes of pickups, and how bad input is refused. The Bank fixture sets the resource
 * root, and the tests of effects and music then read the shared bank through it. Parameterized
 * suites repeat one body for each listed sound, world or kind of damage. The damage tests leave
 * the shared bank alone and hand altered JSON text to the parser, while the decoding tests build
 * clips directly and look for the reason in the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/SoundBank.h"
#include "platform/audio/OggClip.h"
#include "platform/device/Log.h"
#include "platform/resources/Resources.h"
#include "support/Fresh.h"
#include "support/TempDir.h"
#include "support/Waveform.h"

namespace {

using content::GameSound;
using content::SoundBank;
using platform::AudioClip;
using testing_support::Peak;

constexpr int kFullScale = 32767;

class Bank : public testing_support::Fresh {
 protected:
  // Runs before each test body, so the root is in place by the time a test first asks for the
  // bank.
  Bank() { platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR); }
  static const SoundBank& TheBank() { return SoundBank::Current(); }
};

class EverySound : public Bank, public testing::WithParamInterface<GameSound> {};

TEST_P(EverySound, IsShortSoftAsPlayedAndStartsAndEndsInSilence) {
  const content::EffectSound& effect = TheBank().Effect(GetParam());
  const platform::AudioClipRef& clip = effect.clip;
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), content::GameSoundName(GetParam()));
  EXPECT_LE(clip->length(), 1.5f) << clip->name();
  const AudioClip::Samples& samples = clip->samples();
  ASSERT_EQ(samples.size(), clip->sampleCount()) << clip->name();
  // Loudness is judged as played, so a change of gain in the bank can fail this test with the file
  // untouched. A file peak of 20000 at gain 0.5 counts as 10000, which lies between the integer
  // bounds 3276 and 16383.
  const float peak = static_cast<float>(Peak(samples)) * effect.gain;
  EXPECT_GT(peak, kFullScale / 10) << clip->name();
  EXPECT_LT(peak, kFullScale / 2) << clip->name();
  // No click where it starts or is cut off.
  EXPECT_LT(std::abs(samples.front()), 300) << clip->name();
  EXPECT_LT(Peak({samples.end() - 100, samples.end()}), 300) << clip->name();
}

// The sounds are listed by hand, so a new GameSound is checked here only once it is added. The
// last argument makes the test names, which googletest needs to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Bank, EverySound,
                         testing::Values(GameSound::Pickup, GameSound::CoinsArrive,
                                         GameSound::Purchase, GameSound::PurchaseRefused,
                                         GameSound::LevelUpClaim, GameSound::RewardPaid,
                                         GameSound::FlyingBonus, GameSound::Tap,
                                         GameSound::PopupOpen),
                         [](const auto& info) { return content::GameSoundName(info.param); });

TEST_F(Bank, EveryEffectIsItsOwnFile) {
  std::set<const AudioClip*> clips;
  // The cast relies on the sounds being numbered from 0 without gaps. The set holds clip
  // addresses, so two effects sharing one clip would leave it one short of the count.
  for (std::size_t i = 0; i < content::kGameSoundCount; ++i) {
    clips.insert(TheBank().Effect(static_cast<GameSound>(i)).clip.get());
  }
  EXPECT_EQ(clips.size(), content::kGameSoundCount);
}

// The pitch classes of each world's key, major pentatonic (world 4's minor
// one has the notes of C major's).
struct WorldKey {
  WorldId world;
  std::set<int> pentatonic;
};

class EveryWorld : public Bank, public testing::WithParamInterface<WorldKey> {};

TEST_P(EveryWorld, LoopsStereoMusicOfOverNinetySecondsWithoutASeam) {
  const content::WorldMusic& music = TheBank().Music(GetParam().world);
  ASSERT_NE(music.clip, nullptr);
  EXPECT_EQ(music.clip->name(), "Music_" + WorldIdName(GetParam().world));
  EXPECT_EQ(music.clip->channels(), 2);
  EXPECT_GE(music.clip->length(), 90.0f);
  const AudioClip::Samples& samples = music.clip->samples();
  // The file holds exactly what the bank says, so the loop point is where
  // the browser and the game both expect it.
  ASSERT_EQ(samples.size(), music.clip->sampleCount());
  EXPECT_LT(Peak(samples), kFullScale * 0.89);  // below -1 dBFS
  EXPECT_GT(Peak(samples), kFullScale / 4);
  for (std::size_t channel = 0; channel < 2; ++channel) {
    // Stereo samples alternate left and right, so size - 2 + channel is a channel's last sample
    // and index channel its first. A loop plays these two back to back, and a larger jump between
    // them could be heard as a click.
    EXPECT_LT(std::abs(samples[samples.size() - 2 + channel] - samples[channel]), 1500);
  }
}

TEST_P(EveryWorld, DrawsPickupsFromThePentatonicScaleOfItsMusicsKey) {
  const content::WorldMusic& music = TheBank().Music(GetParam().world);
  std::set<int> classes;
  // The remainder by 12 drops the octave: notes 67 and 79 both become 7. Comparing whole sets
  // means that the pickups must use all five classes of the scale and no others.
  for (int note : music.pickupNotes) classes.insert(note % 12);
  EXPECT_EQ(classes, GetParam().pentatonic);
}

INSTANTIATE_TEST_SUITE_P(Worlds, EveryWorld,
                         testing::Values(WorldKey{WorldId::World_1, {5, 7, 9, 0, 2}},
                                         WorldKey{WorldId::World_2, {7, 9, 11, 2, 4}},
                                         WorldKey{WorldId::World_3, {2, 4, 6, 9, 11}},
                                         WorldKey{WorldId::World_4, {9, 0, 2, 4, 7}}),
                         [](const auto& info) { return WorldIdName(info.param.world); });

TEST_F(Bank, TheWorldsMusicDiffers) {
  // Length serves as the mark of a track, so a replacement track must also differ in sample count
  // from the other three.
  std::set<std::size_t> lengths;
  for (int w = 1; w <= 4; ++w) {
    lengths.insert(TheBank().Music(static_cast<WorldId>(w)).clip->sampleCount());
  }
  EXPECT_EQ(lengths.size(), 4u);
}

// A damaged bank is refused naming the entry at fault.
struct Damage {
  const char* name;
  void (*spoil)(nlohmann::json& bank);
  // Text that the error message must contain: the dotted path of the spoiled entry, in some cases
  // with the bad value.
  const char* names;
};

class DamagedBank : public Bank, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedBank, IsRefusedNamingTheEntry) {
  std::ifstream in(std::string(CITYSWEEP_RESOURCE_DIR) + "/Sounds/bank.json");
  // Parsed anew for each case, so every run has just one kind of damage and the message can only
  // blame that one.
  nlohmann::json bank = nlohmann::json::parse(in);
  GetParam().spoil(bank);
  try {
    SoundBank::Parse(bank.dump(), "/nowhere");
    FAIL() << "accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().names), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DamagedBank,
    testing::Values(
        Damage{"NoWorld", [](nlohmann::json& b) { b["music"].erase("World_3"); },
               "music.World_3 is missing"},
        Damage{"GainTooHigh", [](nlohmann::json& b) { b["effects"]["Tap"]["gain"] = 3; },
               "effects.Tap.gain is 3"},
        Damage{"FileClimbsOut",
               [](nlohmann::json& b) { b["effects"]["Pickup"]["file"] = "../../etc/passwd"; },
               "effects.Pickup.file"},
        Damage{"NoteOutOfRange",
               [](nlohmann::json& b) { b["music"]["World_2"]["pickupNotes"][1] = 300; },
               "music.World_2.pickupNotes holds 300"},
        Damage{"ThreeChannels", [](nlohmann::json& b) { b["music"]["World_1"]["channels"] = 3; },
               "music.World_1.channels is 3"},
        Damage{"NoMix", [](nlohmann::json& b) { b.erase("mix"); }, "bank.mix is missing"},
        Damage{"NotABank", [](nlohmann::json& b) { b = nlohmann::json::array(); },
               "bank is not an object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bank, TextThatIsNotJsonIsRefused) {
  // The text breaks off inside the object, so this covers a syntax error, where no entry can be
  // named.
  EXPECT_THROW(SoundBank::Parse("{\"rate\": 44100,", "/nowhere"), std::runtime_error);
}

TEST_F(Bank, AFileThatCannotBeDecodedPlaysSilenceAndSaysWhichAndWhy) {
  testing_support::TempDir dir;
  const auto file = dir / "broken.ogg";
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // clip is made.
  std::ofstream(file) << "OggS but not really";
  const platform::AudioClipRef clip = platform::OggClip("Broken", file, 0.5f, 1);
  // The clip keeps the length it was given, and its silence fills that length in full.
  EXPECT_EQ(clip->length(), 0.5f);
  const AudioClip::Samples& samples = clip->samples();
  EXPECT_EQ(samples.size(), clip->sampleCount());
  EXPECT_EQ(Peak(samples), 0);
  int errors = 0;
  // Read after the samples were asked for, so an error logged at creation or at decoding is
  // counted. Exactly one is expected, so a repeated report fails too.
  for (const auto& line : platform::Log::Lines()) {
    errors += line.level == platform::LogLevel::Error &&
              line.text.find(file.string()) != std::string::npos;
  }
  EXPECT_EQ(errors, 1);
}

TEST_F(Bank, AStereoFileReadAsMonoIsRefused) {
  const auto file = std::filesystem::path(CITYSWEEP_RESOURCE_DIR) / "Sounds/music_world_1.ogg";
  const platform::AudioClipRef clip = platform::OggClip("Wrong", file, 1.0f, 1);
  EXPECT_EQ(Peak(clip->samples()), 0);
  // Stops here on an empty log, since back() below needs at least one line.
  ASSERT_FALSE(platform::Log::Lines().empty());
  EXPECT_NE(platform::Log::Lines().back().text.find("holds 2 channels"), std::string::npos)
      << platform::Log::Lines().back().text;
}

}  // namespace
