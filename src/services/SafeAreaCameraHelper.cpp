/*
 * Decides once, in Awake: a camera on a matching phone takes this component's angle; otherwise the
 * component goes, while its object stays.
 */
#include "services/SafeAreaCameraHelper.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "services/SafeAreaController.h"

void SafeAreaCameraHelper::Awake() {
  auto* camera = gameObject().GetComponent<platform::Camera>();
  if (camera && SafeAreaController::Instance().IsPhoneWithEars()) {
    camera->fieldOfView = fieldOfView;
  } else {
    gameObject().scene().Destroy(*this);
  }
}
