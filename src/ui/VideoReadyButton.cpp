/*
 * Asks for readiness anew each frame, so the button follows it without any subscription.
 */
#include "ui/VideoReadyButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "services/VessaHelper.h"

void VideoReadyButton::Update() {
  if (auto* button = gameObject().GetComponent<platform::Button>()) {
    button->interactable = VessaHelper::Vessa_IsRewardedVideoReady();
  }
}
