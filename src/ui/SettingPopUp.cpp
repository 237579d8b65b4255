#include "ui/SettingPopUp.h"

#include "core/StoreKeys.h"
#include "core/StoredValues.h"
#include "platform/store/PlayerPrefs.h"
#include "services/AudioController.h"

using platform::PlayerPrefs;

namespace {

// Only "off" shows the off look; a damaged text shows on, and since a tap
// turns off only a stored "on", its next tap stores "on".
bool IsOff(const char* key) {
  return StoredValues::Text(key, "on") == "off";
}

bool IsOn(const char* key) {
  return StoredValues::Text(key, "on") == "on";
}

void Show(const platform::Ref<platform::Image>& icon, bool off, const std::string& noColor) {
  // An empty material is the icon's own look.
  if (icon) icon->material = off ? noColor : std::string();
}

}  // namespace

void SettingPopUp::OnEnable() {
  Init();
}

void SettingPopUp::Init() {
  InitAudio();
  InitVibration();
}

void SettingPopUp::InitAudio() {
  Show(audio, IsOff(StoreKeys::IsAudioOnOff), NoColor);
}

void SettingPopUp::InitVibration() {
  Show(vibration, IsOff(StoreKeys::IsVibrationOnOff), NoColor);
}

void SettingPopUp::AudioOnClick() {
  const bool turnOff = IsOn(StoreKeys::IsAudioOnOff);
  PlayerPrefs::SetString(StoreKeys::IsAudioOnOff, turnOff ? "off" : "on");
  Show(audio, turnOff, NoColor);
  if (AudioController* controller = AudioController::Instances()) {
    if (turnOff) {
      controller->CloseAudio();
    } else {
      controller->OpenAudio();
    }
  }
}

void SettingPopUp::VibrationOnClick() {
  const bool turnOff = IsOn(StoreKeys::IsVibrationOnOff);
  PlayerPrefs::SetString(StoreKeys::IsVibrationOnOff, turnOff ? "off" : "on");
  Show(vibration, turnOff, NoColor);
}
