#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "InterfaceScene.h"
#include "content/SoundBank.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "platform/ClassWide.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/audio/mixer/SoundDevice.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using content::GameSound;
using content_testing::InterfaceScene;
using Names = std::vector<std::string>;

// The player scene on the recording output, which keeps what would play.
class GameSounds : public InterfaceScene {
 public:
  using InterfaceScene::Build;
  using InterfaceScene::LoadAds;
  using InterfaceScene::Run;
  using InterfaceScene::Seconds;
  using InterfaceScene::Tap;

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
  void (*act)(GameSounds& game);
  GameSound sound;
};

class EachMoment : public GameSounds, public testing::WithParamInterface<Moment> {};

TEST_P(EachMoment, PlaysItsSoundOverTheMusic) {
  Build();
  EXPECT_EQ(Record().Sounding(), Names{"Music"});
  Record().ClearPlays();
  GetParam().act(*this);
  EXPECT_GE(Played(GetParam().sound), 1);
  const Names sounding = Record().Sounding();
  EXPECT_NE(std::find(sounding.begin(), sounding.end(), "Music"), sounding.end());
}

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

TEST_F(GameSounds, PickupsVaryALittleInPitch) {
  Build();
  Run(6000);
  std::set<float> pitches;
  for (const platform::PlayRecord& play : Record().plays()) {
    if (play.clip != "Pickup") continue;
    EXPECT_GE(play.settings.pitch, 0.95f);
    EXPECT_LE(play.settings.pitch, 1.05f);
    pitches.insert(play.settings.pitch);
  }
  EXPECT_GE(pitches.size(), 3u);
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
  EXPECT_EQ(Record().Sounding(), (Names{"Music", "Tap"}));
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
  Seconds(VideoSeconds() - 1.0f);  // the crew sweeps on behind the video
  EXPECT_EQ(Record().plays().size(), 0u);

  Seconds(2.0f);
  EXPECT_EQ(Played(GameSound::RewardPaid), 1);
  EXPECT_EQ(Record().PlayCount("Music"), 1);
  const Names sounding = Record().Sounding();
  EXPECT_NE(std::find(sounding.begin(), sounding.end(), "Music"), sounding.end());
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
  EXPECT_EQ(Record().Sounding(), Names{"Music"});
  BuyTools();
  EXPECT_EQ(Played(GameSound::Purchase), 1);
}

TEST_F(GameSounds, AMissingSoundDeviceLeavesTheGameRunningSilently) {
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
  return platform::Random::value();
}

TEST_F(GameSounds, ARunDrawsTheSameRandomNumbersWithTheSoundOnOrOff) {
  const float on = RandomAfterPlay(*this, "on");
  EXPECT_GE(Played(GameSound::Pickup), 1);
  // A fresh process state for the second run.
  scene.reset();
  platform::ResetClassWideState();
  platform::Clock::Freeze(StartTime());
  platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
  scene = std::make_unique<platform::Scene>();
  EXPECT_EQ(RandomAfterPlay(*this, "off"), on);
  EXPECT_EQ(Record().plays().size(), 0u);
}

}  // namespace
