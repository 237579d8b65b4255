/*
 * Checks that the main audio source follows the stored sound switch when its controller starts,
 * and that a video, which mutes the source, gives back what the player chose instead of simply
 * switching it on. The start is tested on a controller put together by hand; the videos run in the
 * facade's scene, with the setting stored before that scene is built.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/store/PlayerPrefs.h"
#include "support/CaseName.h"
#include "support/FacadeScene.h"

namespace {

using platform::PlayerPrefs;
using testing_support::FacadeScene;

struct StoredSwitch {
  std::optional<std::string> stored;
  bool audible;
};

void PrintTo(const StoredSwitch& c, std::ostream* os) {
  *os << (c.stored ? "stored " + *c.stored : std::string("nothing stored"));
}

class AudioStart : public testing_support::Fresh,
                   public ::testing::WithParamInterface<StoredSwitch> {};

TEST_P(AudioStart, TheMainSourceFollowsTheStoredSoundSwitch) {
  const StoredSwitch& c = GetParam();
  // Stored ahead of the frame below, in which the controller starts and applies it. The case with
  // nothing stored leaves the key absent.
  if (c.stored) PlayerPrefs::SetString("IsAudioOnOff", *c.stored);
  platform::GameObject& speaker = scene->CreateObject("Audio");
  auto& source = speaker.AddComponent<platform::AudioSource>();
  auto& controller = speaker.AddComponent<AudioController>();
  controller.MainSource = &source;
  EXPECT_EQ(AudioController::Instances(), nullptr);  // recorded when its object starts
  Run(1);
  EXPECT_EQ(AudioController::Instances(), &controller);
  EXPECT_EQ(source.audible(), c.audible);

  // Switching never touches the setting.
  controller.OpenAudio();
  EXPECT_TRUE(source.audible());
  controller.CloseAudio();
  EXPECT_FALSE(source.audible());
  // Compares presence, so a switch that wrote a setting the player never made would be noticed.
  EXPECT_EQ(PlayerPrefs::HasKey("IsAudioOnOff"), c.stored.has_value());
}

// Only a stored "on" is on; nothing stored reads as "on".
INSTANTIATE_TEST_SUITE_P(Settings, AudioStart,
                         ::testing::Values(StoredSwitch{std::nullopt, true},
                                           StoredSwitch{"on", true}, StoredSwitch{"off", false},
                                           StoredSwitch{"On", false}),
                         testing_support::PrintedName());

class SoundOff : public FacadeScene {
 protected:
  // The base constructor stores the setting before it builds the controller and runs the first
  // frame; stored any later, it would miss the start.
  SoundOff() : FacadeScene("off") {}
};

TEST_F(SoundOff, AFinishedVideoKeepsTheSoundThePlayerSwitchedOff) {
  EXPECT_FALSE(source->audible());
  StartUpAndLoad();
  ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::MinuteReward));
  Seconds(network.settings().videoSeconds + kStep);
  // Switching the source on unconditionally after the video would make it audible here.
  EXPECT_FALSE(source->audible());
  EXPECT_EQ(PlayerPrefs::GetString("IsAudioOnOff"), "off");
}

TEST_F(SoundOff, AVideoClosedEarlyKeepsItOffToo) {
  StartUpAndLoad();
  ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::MinuteReward));
  Seconds(1);
  network.CloseShowing();
  Seconds(kStep);
  EXPECT_FALSE(source->audible());
}

class SoundOn : public FacadeScene {
 protected:
  SoundOn() : FacadeScene("on") {}
};

TEST_F(SoundOn, AVideoMutesWhileItPlaysAndGivesTheSoundBack) {
  StartUpAndLoad();
  ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::MinuteReward));
  Seconds(1);
  EXPECT_FALSE(source->audible());
  Seconds(network.settings().videoSeconds + kStep);
  EXPECT_TRUE(source->audible());
}

}  // namespace
