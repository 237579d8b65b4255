/*
 * Copies the angle at each call, so a camera enabled before SafeAreaController::Init changes it
 * keeps the old one until its next activation.
 */
#include "services/SafeAreaCamera.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "services/SafeAreaController.h"

void SafeAreaCamera::Awake() {
  ApplyFieldOfView();
}

void SafeAreaCamera::OnEnable() {
  ApplyFieldOfView();
}

void SafeAreaCamera::ApplyFieldOfView() {
  if (auto* camera = gameObject().GetComponent<platform::Camera>()) {
    camera->fieldOfView = SafeAreaController::Instance().iPhoneVerticalFieldOfView;
  }
}
