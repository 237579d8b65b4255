#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"

// The settings popup's sound and vibration switches, stored as "on" or "off"
// for all worlds. An icon shows `NoColor` while its switch is off.
class SettingPopUp : public platform::Behaviour {
 public:
  std::string NoColor;  // the material of a switch that is off
  platform::Ref<platform::Image> audio;
  platform::Ref<platform::Image> vibration;

  void InitAudio();
  void InitVibration();
  void Init();
  void AudioOnClick();
  void VibrationOnClick();

  void OnEnable() override;
};
