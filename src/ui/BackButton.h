#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"

// Makes the device's back key press the button on its own object.
class BackButton : public platform::Behaviour {
 public:
  platform::Ref<platform::Button> button;  // taken when the object starts

  // Runs the button's click callbacks as a tap would; a button that is not
  // interactable ignores it.
  void OnBack();

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  // A press that showed the button's popup was meant for the screen before
  // it, so it does not also press the button.
  std::int64_t shownInFrame_ = -1;
};
