/*
 * Polls the Escape key every frame and passes a press to the button found in Start, except in the
 * frame in which the object was enabled.
 */
#include "ui/BackButton.h"

#include "platform/device/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

void BackButton::OnEnable() {
  shownInFrame_ = platform::Time::frameCount();
}

void BackButton::Start() {
  button = gameObject().GetComponent<platform::Button>();
}

void BackButton::Update() {
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape) &&
      platform::Time::frameCount() != shownInFrame_) {
    OnBack();
  }
}

void BackButton::OnBack() {
  if (button) button->Click();
}
