#include "ui/BackButton.h"

#include "platform/device/Input.h"
#include "platform/scene/GameObject.h"

void BackButton::Start() {
  button = gameObject().GetComponent<platform::Button>();
}

void BackButton::Update() {
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) OnBack();
}

void BackButton::OnBack() {
  if (button) button->Click();
}
