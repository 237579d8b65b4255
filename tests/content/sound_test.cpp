/*
 * Checks what the game plays and when, by driving the built player scene with taps, frames and
 * prefs and then reading the plays that the recording output has kept. GameSounds wraps the scene
 * and holds the actions the tests share, while EachMoment runs one body over a table of moments.
 * Plays pile up from Build on, so a test that counts one action's sounds clears the record first.
 * A switch setting in the prefs is stored before Build. The last test resets the class-wide state
 * between two runs to compare their random draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "InterfaceScene.h"
#include "city/CityCleaner.h"
#include "content/SoundBank.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "platform/ClassWide.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/audio/mixer/SoundDevice.h"
#include "platform/device/Input.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/device/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "services/ScenesController.h"

namespace {

using content::GameSound;
using content_testing::InterfaceScene;
using Names = std::vector<std::string>;

// A fresh game's music: the first world's.
constexpr const char* kMusic = "Music_World_1";

// The player scene on the recording output, which keeps what would play.
class GameSounds : public InterfaceScene {
 public:
  using InterfaceScene::Build;
  using InterfaceScene::LoadAds;
  using InterfaceScene::Run;
  using InterfaceScene::Seconds;
  using InterfaceScene::Tap;

  // The cast to a reference throws std::bad_cast when the current output is of another type, so no
  // test can count plays on the wrong one.
  static platform::RecordingAudioOutput& Record() {
    return dynamic_cast<platform::RecordingAudioOutput&>(platform::AudioOutput::Current());
  }
  static int Played(GameSound sound) {
    return Record().PlayCount(content::SoundClip(sound)->name());
  }
  static CoinsController& Wallet() { return CoinsController::Instance(); }

  // Enough frames for the crew to sweep up several items: the city scrolls
  // by the frame, not by the second.
  void SweepAWhile() { Run(1200); }
  // The coins come first, since the same tap without them is a refused purchase.
  void BuyTools() {
    Wallet().IncreaseCoins(1e6f, true);
    Tap("MainPanel/UpgradeButtons/ToolsButton");
  }
  void ClaimLevelUp() {
    Wallet().TempCoins(1e12f);
    Seconds(kStep);
    Tap("MainPanel/TopBar/LvUpButton");
    Tap("UpgradePopup/Window/ClaimButton");
  }
  void WatchFiveMinuteVideo() {
    LoadAds();
    Tap("MainPanel/FiveMinutesOffer");
  }
  float VideoSeconds() { return network.settings().videoSeconds; }
};

struct Moment {
  const char* name;
  // A plain function pointer, so an act can capture nothing and gets all it works on through the
  // argument.
  void (*act)(GameSounds& game);
  GameSound sound;
};

class EachMoment : public GameSounds, public testing::WithParamInterface<Moment> {};

TEST_P(EachMoment, PlaysItsSoundOverTheMusic) {
  Build();
  EXPECT_EQ(Record().Sounding(), Names{kMusic});
  // Drops what Build itself started, so that the count below comes from the act alone.
  Record().ClearPlays();
  GetParam().act(*this);
  EXPECT_GE(Played(GetParam().sound), 1);
  const Names sounding = Record().Sounding();
  EXPECT_NE(std::find(sounding.begin(), sounding.end(), kMusic), sounding.end());
}

// The last argument names each case after its moment, as in
// Moments/EachMoment.PlaysItsSoundOverTheMusic/Pickup. GoogleTest wants these names unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Moments, EachMoment,
    testing::Values(
        Moment{"Pickup", [](GameSounds& g) { g.SweepAWhile(); }, GameSound::Pickup},
        Moment{"Purchase", [](GameSounds& g) { g.BuyTools(); }, GameSound::Purchase},
        Moment{"PurchaseRefused",
               [](GameSounds& g) { g.Tap("MainPanel/UpgradeButtons/ToolsButton"); },
               GameSound::PurchaseRefused},
        Moment{"DecorationPurchase",
               [](GameSounds& g) {
                 g.Wallet().IncreaseCoins(1e9f, true);
                 g.Tap("MainPanel/OrnamentalBtn");
                 g.Tap("VenueStandsPopUp/Window/Bus/Buy");
               },
               GameSound::Purchase},
        Moment{"LevelUpClaim", [](GameSounds& g) { g.ClaimLevelUp(); }, GameSound::LevelUpClaim},
        Moment{"CoinBurstArrives",
               [](GameSounds& g) {
                 g.ClaimLevelUp();
                 g.Run(2400);  // the burst's first coin takes about 1800 frames
               },
               GameSound::CoinsArrive},
        Moment{"ButtonTap", [](GameSounds& g) { g.Tap("MainPanel/SettingBtn"); }, GameSound::Tap},
        Moment{"PopupOpens", [](GameSounds& g) { g.Tap("MainPanel/SettingBtn"); },
               GameSound::PopupOpen},
        Moment{"FlyingBonusPasses",
               [](GameSounds& g) {
                 g.LoadAds();
                 g.Seconds(32.0f);
               },
               GameSound::FlyingBonus},
        Moment{"RewardPaid",
               [](GameSounds& g) {
                 g.WatchFiveMinuteVideo();
                 g.Seconds(g.VideoSeconds() + 1.0f);
               },
               GameSound::RewardPaid}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing is cleared here, so the counts add up over both taps: the refusal stays at 1 while the
// purchase goes from 0 to 1, and the button's own tap sound comes with either outcome, which makes
// 2.
TEST_F(GameSounds, APurchaseAndARefusalAreToldApart) {
  Build();
  Tap("MainPanel/UpgradeButtons/ToolsButton");
  EXPECT_EQ(Played(GameSound::PurchaseRefused), 1);
  EXPECT_EQ(Played(GameSound::Purchase), 0);
  BuyTools();
  EXPECT_EQ(Played(GameSound::PurchaseRefused), 1);
  EXPECT_EQ(Played(GameSound::Purchase), 1);
  EXPECT_EQ(Played(GameSound::Tap), 2);
}

TEST_F(GameSounds, PickupsPlayNotesOfTheMusicsPentatonicScaleAtMostFourASecond) {
  Build();
  Run(6000);
  const content::SoundBank& bank = content::SoundBank::Current();
  // F major's pentatonic scale: F G A C D.
  const std::set<int> scale{5, 7, 9, 0, 2};
  std::set<int> notes;
  std::vector<double> times;
  for (const platform::PlayRecord& play : Record().plays()) {
    if (play.clip != "Pickup") continue;
    // Pitch is a ratio of frequencies, and 12 times its base-2 logarithm is the shift in
    // semitones: 1 leaves the bank's note as it is and 2 lifts it by 12. A ratio of 1.5 gives 7.02
    // and would miss the whole note by more than the tolerance.
    const double note = bank.pickupNote() + 12.0 * std::log2(play.settings.pitch);
    EXPECT_NEAR(note, std::round(note), 1e-3);
    const int whole = static_cast<int>(std::lround(note));
    // The remainder drops the octave: note 65 becomes 5, an F, and so does 77.
    EXPECT_EQ(scale.count(whole % 12), 1u) << whole;
    notes.insert(whole);
    times.push_back(play.at);
  }
  EXPECT_GE(notes.size(), 3u);
  // With fewer than five times the loop below would check nothing, so a short list ends the test
  // here.
  ASSERT_GE(times.size(), 10u);
  // Entries i - 4 and i are the ends of five plays in a row. Plays at 0, 0.25, 0.5, 0.75 and 1.0 s
  // just pass, while a fifth at 0.9 s fails.
  for (std::size_t i = 4; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 4], 1.0 - 1e-6)
        << "five pickups within a second at " << times[i];
  }
}

TEST_F(GameSounds, ACrowdOfPickupsAtOnceMergesIntoOneAndTheNextSoundsLouder) {
  Build();
  Record().ClearPlays();
  CityCleaner* cleaner = scene->FindObjectOfType<CityCleaner>();
  ASSERT_NE(cleaner, nullptr);
  ASSERT_FALSE(cleaner->GarbageType.empty());
  // The effect that a taken item spawns; making a copy of it is what sets off the pickup sound.
  const platform::Template& pickup = cleaner->GarbageType.front().ps;
  // A whole row swept up in one frame.
  for (int i = 0; i < 40; ++i) scene->Instantiate(pickup, &cleaner->gameObject());
  EXPECT_EQ(Played(GameSound::Pickup), 1);
  const float first = Record().plays().back().settings.volume;
  Seconds(0.3f);
  scene->Instantiate(pickup, &cleaner->gameObject());
  ASSERT_EQ(Played(GameSound::Pickup), 2);
  // The 39 that were merged away show up as a louder next play.
  EXPECT_GT(Record().plays().back().settings.volume, first);
  Seconds(0.3f);
  scene->Instantiate(pickup, &cleaner->gameObject());
  ASSERT_EQ(Played(GameSound::Pickup), 3);
  // That extra loudness is spent once: a single pickup after it is back at the first volume.
  EXPECT_FLOAT_EQ(Record().plays().back().settings.volume, first);
}

// The music's level now, as the recording output has it.
float MusicVolume(const std::string& clip) {
  const auto& plays = GameSounds::Record().plays();
  // Goes from the newest play back, so a clip that was started more than once is read from its
  // latest voice. A clip that never played counts as level 0.
  for (auto play = plays.rbegin(); play != plays.rend(); ++play) {
    if (play->clip == clip) return GameSounds::Record().Volume(play->voice);
  }
  return 0.0f;
}

TEST_F(GameSounds, AWorldSwitchCrossfadesIntoTheNewWorldsOwnMusic) {
  Build();
  const float full = MusicVolume(kMusic);
  ASSERT_GT(full, 0.0f);
  ScenesController::Instance()->ChangeScenarios(WorldId::World_2);
  Seconds(1.0f);
  const Names sounding = Record().Sounding();
  EXPECT_NE(std::find(sounding.begin(), sounding.end(), kMusic), sounding.end());
  EXPECT_NE(std::find(sounding.begin(), sounding.end(), "Music_World_2"), sounding.end());
  const float outgoing = MusicVolume(kMusic);
  const float incoming = MusicVolume("Music_World_2");
  EXPECT_LT(outgoing, full);
  EXPECT_GT(incoming, 0.0f);
  EXPECT_LT(incoming, full);
  Seconds(1.0f);
  EXPECT_LT(MusicVolume(kMusic), outgoing);
  EXPECT_GT(MusicVolume("Music_World_2"), incoming);
  Seconds(2.0f);
  EXPECT_EQ(Record().Sounding(), Names{"Music_World_2"});
  EXPECT_FLOAT_EQ(MusicVolume("Music_World_2"),
                  content::SoundBank::Current().Music(WorldId::World_2).gain);
}

TEST_F(GameSounds, AWorldSwitchedToWithTheSoundOffHasItsOwnMusicWhenTheSoundComesBack) {
  Build();
  Tap("MainPanel/SettingBtn");
  Tap("SettingPopup/Window/Audio");
  ScenesController::Instance()->ChangeScenarios(WorldId::World_3);
  Seconds(1.0f);
  EXPECT_TRUE(Record().Sounding().empty());
  Tap("MainPanel/SettingBtn");
  Tap("SettingPopup/Window/Audio");
  // The tap that turns the sound on is heard itself, next to the new world's music. The outer
  // parentheses keep the comma in the braces from splitting the macro's arguments.
  EXPECT_EQ(Record().Sounding(), (Names{"Music_World_3", "Tap"}));
}

TEST_F(GameSounds, TheMusicIsLowerUnderAPopupAndDucksUnderALevelUp) {
  Build();
  Seconds(1.0f);
  const float full = MusicVolume(kMusic);
  Tap("MainPanel/SettingBtn");
  Seconds(1.0f);
  const float underPopup = MusicVolume(kMusic);
  EXPECT_NEAR(underPopup, full * content::SoundBank::Current().mix().popupGain, 1e-4);
  PressBack();
  Seconds(2.0f);
  EXPECT_FLOAT_EQ(MusicVolume(kMusic), full);

  ClaimLevelUp();
  Seconds(0.2f);
  EXPECT_LT(MusicVolume(kMusic), underPopup);
  Seconds(4.0f);
  EXPECT_FLOAT_EQ(MusicVolume(kMusic), full);
}

TEST_F(GameSounds, ATapSoundsFromWhereItLands) {
  Build();
  // The same button is tapped each time, so a change in pan can come only from where the pointer
  // was put.
  for (const float x : {40.0f, 270.0f, 500.0f}) {
    platform::Input::QueueMouseMove({x, 400.0f});
    InputFrame();
    Record().ClearPlays();
    Tap("MainPanel/SettingBtn");
    const auto& plays = Record().plays();
    const auto tap = std::find_if(plays.begin(), plays.end(),
                                  [](const platform::PlayRecord& p) { return p.clip == "Tap"; });
    ASSERT_NE(tap, plays.end());
    // Maps x from 0 to the screen's width onto -1 to 1, then scales by the pan width. On a screen
    // 540 wide, 270 gives 0 and 40 gives about -0.85 of the pan width.
    const float expected = (x / static_cast<float>(platform::Screen::width()) * 2.0f - 1.0f) *
                           content::SoundBank::Current().mix().panWidth;
    EXPECT_NEAR(tap->settings.pan, expected, 1e-3) << x;
    PressBack();
    Seconds(1.0f);
  }
}

TEST_F(GameSounds, TheSoundSwitchSilencesMusicAndEffectsAndBringsThemBack) {
  Build();
  Tap("MainPanel/SettingBtn");
  Tap("SettingPopup/Window/Audio");
  EXPECT_TRUE(Record().Sounding().empty());
  Record().ClearPlays();
  BuyTools();
  ClaimLevelUp();
  SweepAWhile();
  EXPECT_EQ(Record().plays().size(), 0u);

  Tap("MainPanel/SettingBtn");
  Tap("SettingPopup/Window/Audio");
  EXPECT_EQ(Record().Sounding(), (Names{kMusic, "Tap"}));
  SweepAWhile();
  EXPECT_GE(Played(GameSound::Pickup), 1);
}

TEST_F(GameSounds, WithTheSwitchOffAtStartNothingEverPlays) {
  platform::PlayerPrefs::SetString("IsAudioOnOff", "off");
  Build();
  BuyTools();
  SweepAWhile();
  EXPECT_EQ(Record().plays().size(), 0u);
}

TEST_F(GameSounds, NothingPlaysDuringARewardedVideoAndTheMusicComesBackAfter) {
  Build();
  WatchFiveMinuteVideo();
  EXPECT_TRUE(Record().Sounding().empty());
  Record().ClearPlays();
  BuyTools();
  // Stops a second short of the video's end; the two seconds run below then carry the game a
  // second past it.
  Seconds(VideoSeconds() - 1.0f);  // the crew sweeps on behind the video
  EXPECT_EQ(Record().plays().size(), 0u);

  Seconds(2.0f);
  EXPECT_EQ(Played(GameSound::RewardPaid), 1);
  EXPECT_EQ(Record().PlayCount(kMusic), 1);
  const Names sounding = Record().Sounding();
  EXPECT_NE(std::find(sounding.begin(), sounding.end(), kMusic), sounding.end());
}

TEST_F(GameSounds, MinimisingTheWindowHoldsTheMusicAndStartsNoEffectUntilTheGameGoesOn) {
  Build();
  scene->ApplicationPause(true);
  EXPECT_TRUE(Record().Sounding().empty());
  ASSERT_EQ(Record().plays().size(), 1u);
  // The window's frames may go on while it is minimised.
  BuyTools();
  SweepAWhile();
  EXPECT_EQ(Record().plays().size(), 1u);
  scene->ApplicationPause(false);
  EXPECT_EQ(Record().Sounding(), Names{kMusic});
  BuyTools();
  // The purchase made while minimised was dropped, not held back: only this second one is counted.
  EXPECT_EQ(Played(GameSound::Purchase), 1);
}

TEST_F(GameSounds, AMissingSoundDeviceLeavesTheGameRunningSilently) {
  // SDL reads this variable when it opens its audio, and a driver name it doesn't know makes that
  // fail. It is unset straight after, so nothing later in the process sees it.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const platform::SoundDevice device;
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(device.isOpen());
  Build();
  ClaimLevelUp();
  SweepAWhile();
  EXPECT_EQ(PlayerProgress::Instance().PlayerLevel(), 2);
  EXPECT_GE(Played(GameSound::Pickup), 1);
  int silent = 0;
  for (const auto& line : platform::Log::Lines()) {
    silent += line.text.find("the game is silent") != std::string::npos;
  }
  EXPECT_EQ(silent, 1);
}

}  // namespace

namespace {

// Where the engine's random source stands after a while of play.
float RandomAfterPlay(GameSounds& game, const char* soundSwitch) {
  platform::PlayerPrefs::SetString("IsAudioOnOff", soundSwitch);
  game.Build();
  game.BuyTools();
  game.SweepAWhile();
  // Drawing one more number shows how far the sequence has got: two runs that drew equally often
  // get the same value here.
  return platform::Random::value();
}

TEST_F(GameSounds, ARunDrawsTheSameRandomNumbersWithTheSoundOnOrOff) {
  const float on = RandomAfterPlay(*this, "on");
  EXPECT_GE(Played(GameSound::Pickup), 1);
  // A fresh process state for the second run.
  scene.reset();
  // The old scene is gone before the shared state is reset, and the clock and resource root are
  // set again before a new scene is made. The reset empties the record of plays too, which the
  // last check relies on.
  platform::ResetClassWideState();
  platform::Clock::Freeze(StartTime());
  platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
  scene = std::make_unique<platform::Scene>();
  EXPECT_EQ(RandomAfterPlay(*this, "off"), on);
  EXPECT_EQ(Record().plays().size(), 0u);
}

}  // namespace
