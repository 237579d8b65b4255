/*
 * Checks that the sound and vibration switches agree across the stored "on" or "off" strings, the
 * grey material of the icons and, for sound, whether the main source can be heard. The fixture
 * builds the popup closed and runs one frame; a test then opens it, taps through the click methods
 * and compares. Opening comes first because the icons are redrawn on opening or on a tap, not when
 * the store changes.
 */
#include "ui/SettingPopUp.h"

#include <gtest/gtest.h>

#include "platform/device/AudioSource.h"
#include "platform/store/PlayerPrefs.h"
#include "services/AudioController.h"
#include "support/Fresh.h"

namespace {

using platform::GameObject;
using platform::Image;
using platform::PlayerPrefs;

constexpr const char* kGrey = "UI/NoColor";

// The settings popup with its two icons, closed, and the game's main audio
// source, started by one frame.
class Settings : public testing_support::Fresh {
 protected:
  Settings() {
    {
      // The inner block ends construction before Run, so the first frame works on a complete
      // scene.
      platform::Scene::Construction building(*scene);
      GameObject& speaker = scene->CreateObject("Audio");
      source = &speaker.AddComponent<platform::AudioSource>();
      speaker.AddComponent<AudioController>().MainSource = source;
      popupObject = &scene->CreateObject("SettingPopup");
      popup = &popupObject->AddComponent<SettingPopUp>();
      popup->NoColor = kGrey;
      audioIcon = &scene->CreateObject("audio", popupObject).AddComponent<Image>();
      vibrationIcon = &scene->CreateObject("vibration", popupObject).AddComponent<Image>();
      popup->audio = audioIcon;
      popup->vibration = vibrationIcon;
      popupObject->SetActive(false);
    }
    Run(1);
  }

  void Open() { popupObject->SetActive(true); }
  void Close() { popupObject->SetActive(false); }
  // Works only because the popup's NoColor is set to this same path.
  static bool Grey(const Image* icon) { return icon->material == kGrey; }

  platform::AudioSource* source = nullptr;
  GameObject* popupObject = nullptr;
  SettingPopUp* popup = nullptr;
  Image* audioIcon = nullptr;
  Image* vibrationIcon = nullptr;
};

// Neither key is stored at this point, and a missing key counts as on.
TEST_F(Settings, OnFirstStartBothSwitchesShowOnAndTheSoundTapSilencesAndRestores) {
  Open();
  EXPECT_FALSE(Grey(audioIcon));
  EXPECT_FALSE(Grey(vibrationIcon));
  ASSERT_TRUE(source->audible());

  popup->AudioOnClick();
  EXPECT_EQ(PlayerPrefs::GetString("IsAudioOnOff"), "off");
  EXPECT_TRUE(Grey(audioIcon));
  EXPECT_FALSE(source->audible());
  EXPECT_FALSE(Grey(vibrationIcon));

  popup->AudioOnClick();
  EXPECT_EQ(PlayerPrefs::GetString("IsAudioOnOff"), "on");
  EXPECT_FALSE(Grey(audioIcon));
  EXPECT_TRUE(source->audible());
}

TEST_F(Settings, TheVibrationTapOnlyStoresAndRedraws) {
  Open();
  popup->VibrationOnClick();
  EXPECT_EQ(PlayerPrefs::GetString("IsVibrationOnOff"), "off");
  EXPECT_TRUE(Grey(vibrationIcon));
  EXPECT_FALSE(Grey(audioIcon));
  EXPECT_TRUE(source->audible());
  // The sound key is still absent: tapping one switch must not write a default for the other.
  EXPECT_FALSE(PlayerPrefs::HasKey("IsAudioOnOff"));

  popup->VibrationOnClick();
  EXPECT_EQ(PlayerPrefs::GetString("IsVibrationOnOff"), "on");
  EXPECT_FALSE(Grey(vibrationIcon));
}

TEST_F(Settings, OpeningRedrawsBothIconsFromTheStore) {
  Open();
  popup->AudioOnClick();
  Close();
  // Changed elsewhere while the popup was closed.
  PlayerPrefs::SetString("IsAudioOnOff", "on");
  PlayerPrefs::SetString("IsVibrationOnOff", "off");
  // Still grey although the store already says "on", which proves that the next Open does the
  // redrawing.
  EXPECT_TRUE(Grey(audioIcon));
  Open();
  EXPECT_FALSE(Grey(audioIcon));
  EXPECT_TRUE(Grey(vibrationIcon));

  // A popup made anew, as after a restart, shows what is stored.
  GameObject& again = scene->CreateObject("SettingPopup");
  auto& fresh = again.AddComponent<SettingPopUp>();
  fresh.NoColor = kGrey;
  Image& icon = scene->CreateObject("vibration", &again).AddComponent<Image>();
  fresh.vibration = &icon;
  // Init is called directly here, with no opening, and has to pick up the "off" stored above.
  fresh.Init();
  EXPECT_TRUE(Grey(&icon));
}

TEST_F(Settings, ADamagedSwitchShowsOnAndItsNextTapStoresOn) {
  struct Case {
    const char* key;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*tap)(SettingPopUp&);
    Image* icon;
  };
  const Case cases[] = {
      {"IsAudioOnOff", [](SettingPopUp& p) { p.AudioOnClick(); }, audioIcon},
      {"IsVibrationOnOff", [](SettingPopUp& p) { p.VibrationOnClick(); }, vibrationIcon}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The first character is a zero, so the value is neither "on" nor "off". It shows as on, yet
    // the tap stores "on" and does not flip to "off"; only a further tap could switch it off.
    PlayerPrefs::SetString(c.key, "0ff");
    // The popup is open from the second case on, and setting it active again would not be a new
    // opening.
    Close();
    Open();
    EXPECT_FALSE(Grey(c.icon));
    c.tap(*popup);
    EXPECT_EQ(PlayerPrefs::GetString(c.key), "on");
    EXPECT_FALSE(Grey(c.icon));
  }
  EXPECT_TRUE(source->audible());
}

}  // namespace
