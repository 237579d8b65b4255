/*
 * Pulls the angle from the controller without listening to its event, so a change made while the
 * camera is active shows only at the next activation.
 */
#include "services/SafeAreaComera.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "services/SafeAreaController.h"

void SafeAreaComera::Awake() {
  ApplyFieldOfView();
}

void SafeAreaComera::OnEnable() {
  ApplyFieldOfView();
}

void SafeAreaComera::ApplyFieldOfView() {
  if (auto* camera = gameObject().GetComponent<platform::Camera>()) {
    camera->fieldOfView = SafeAreaController::Instance().iPhoneVerticalfieldOfView;
  }
}
