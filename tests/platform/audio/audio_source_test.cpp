#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/device/AudioSource.h"
#include "support/Fresh.h"
#include "support/LogLines.h"

namespace {

using platform::AudioClip;
using platform::AudioClipRef;
using platform::AudioSource;
using platform::RecordingAudioOutput;

using Names = std::vector<std::string>;

AudioClipRef Clip(const std::string& name, float seconds) {
  return std::make_shared<const AudioClip>(name, seconds, nullptr);
}

class Sources : public testing_support::Fresh {
 protected:
  static RecordingAudioOutput& Record() {
    return dynamic_cast<RecordingAudioOutput&>(platform::AudioOutput::Current());
  }

  // A source with a looping two-second track on an active object.
  AudioSource& Speaker() {
    AudioSource& source = scene->CreateObject("Speaker").AddComponent<AudioSource>();
    source.clip = music;
    source.loop = true;
    source.setEnabled(false);
    return source;
  }

  AudioClipRef music = Clip("Music", 2.0f);
  AudioClipRef blip = Clip("Blip", 0.5f);
};

TEST_F(Sources, SwitchingASourceOnStartsItsTrackAndSwitchingItOffStopsAllItPlays) {
  AudioSource& source = Speaker();
  EXPECT_TRUE(Record().plays().empty());
  source.setEnabled(true);
  EXPECT_EQ(Record().Sounding(), Names{"Music"});
  source.PlayOneShot(blip);
  EXPECT_EQ(Record().Sounding(), (Names{"Music", "Blip"}));

  Run(240);  // a loop outlasts its length; a one-shot does not
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(Record().Sounding(), Names{"Music"});

  source.PlayOneShot(blip);
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(Record().Sounding().empty());

  // Off, nothing starts; back on, the track starts again from its beginning.
  const std::size_t played = Record().plays().size();
  source.Play();
  source.PlayOneShot(blip);
  EXPECT_EQ(Record().plays().size(), played);
  source.gameObject().SetActive(true);
  EXPECT_EQ(Record().Sounding(), Names{"Music"});
  EXPECT_EQ(Record().PlayCount("Music"), 2);
}

TEST_F(Sources, AOneShotSoundsAtTheSourcesVolumeAndPitchTimesItsOwn) {
  AudioSource& source = Speaker();
  source.volume = 0.5f;
  source.pitch = 1.5f;
  source.playOnAwake = false;
  source.setEnabled(true);
  source.PlayOneShot(blip, 0.5f, 2.0f);
  ASSERT_EQ(Record().plays().size(), 1u);
  const platform::PlayRecord& shot = Record().plays().back();
  EXPECT_EQ(shot.clip, "Blip");
  EXPECT_FLOAT_EQ(shot.settings.volume, 0.25f);
  EXPECT_FLOAT_EQ(shot.settings.pitch, 3.0f);
  EXPECT_FALSE(shot.settings.loop);
  // At three times the speed the half second lasts a sixth of one.
  Run(9);
  EXPECT_EQ(Record().Sounding(), Names{"Blip"});
  Run(2);
  EXPECT_TRUE(Record().Sounding().empty());
}

TEST_F(Sources, TheApplicationsPauseHoldsEverySoundAndStartsNoOneShotUntilItGoesOn) {
  AudioSource& source = Speaker();
  source.setEnabled(true);
  source.PlayOneShot(blip);
  Run(15);  // a quarter of the blip's half second
  scene->ApplicationPause(true);
  EXPECT_TRUE(Record().paused());
  EXPECT_TRUE(Record().Sounding().empty());
  // Frames may go on meanwhile: a held sound loses none of what it has left.
  Run(60);
  source.PlayOneShot(blip);
  EXPECT_EQ(Record().plays().size(), 2u);
  // A source switched on during the pause starts its track held.
  AudioSource& other = Speaker();
  other.setEnabled(true);
  EXPECT_EQ(Record().plays().size(), 3u);
  EXPECT_TRUE(Record().Sounding().empty());

  scene->ApplicationPause(false);
  EXPECT_EQ(Record().Sounding(), (Names{"Music", "Blip", "Music"}));
  Run(16);
  EXPECT_EQ(Record().Sounding(), (Names{"Music", "Music"}));
}

TEST_F(Sources, TheFirstSoundWithNoDeviceSaysOnceThatTheGameIsSilent) {
  AudioSource& source = Speaker();
  const auto silentLines = [] {
    return testing_support::LinesReading("Audio: no sound device is open; the game is silent");
  };
  EXPECT_EQ(silentLines(), 0);
  source.setEnabled(true);
  source.PlayOneShot(blip);
  source.PlayOneShot(blip);
  EXPECT_EQ(silentLines(), 1);
}

}  // namespace
