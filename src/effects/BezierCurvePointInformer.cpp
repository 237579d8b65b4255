#include "effects/BezierCurvePointInformer.h"

#include <glm/vec3.hpp>

#include "effects/ParticlesAnimatedBezierFlowController.h"
#include "platform/device/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void BezierCurvePointInformer::Awake() {
  SetUp();
}
void BezierCurvePointInformer::Start() {
  SetUp();
}
void BezierCurvePointInformer::Update() {
  SetUp();
}

void BezierCurvePointInformer::SetUp() {
  if (!Controller) return;
  // A handle moved under another flow controller now belongs to that one.
  for (platform::GameObject* above = gameObject().parent(); above; above = above->parent()) {
    if (auto* found = above->GetComponent<ParticlesAnimatedBezierFlowController>()) {
      if (found != Controller.get()) {
        Controller = platform::Ref<ParticlesAnimatedBezierFlowController>(found);
      }
      break;
    }
  }
  Controller->RegisterInformer(Index, *this);
  UpdateControlPoint();
}

void BezierCurvePointInformer::UpdateControlPoint() {
  ParticlesAnimatedBezierFlowController& controller = *Controller;
  BezierLogic& logic = controller.BezierLogic();
  if (Index < 0 || Index >= logic.ControlPointCount()) return;
  // The handle's chain runs through the controller's: checked once for both.
  const platform::Transform::ReadOnlyPass pass;
  const glm::vec3 point = controller.transform().InverseTransformPoint(transform().position());
  if (point != logic.GetControlPoint(Index)) logic.SetControlPoint(Index, point, false);
}

void BezierCurvePointInformer::OnDestroy() {
  // The chain has already taken this point out and renumbered the handles
  // after it; touching the chain now would overwrite a live handle's point.
  if (HasToBeDestroyed == true) return;
  SetUp();
  HasToBeDestroyed = false;
  if (!Controller) return;
  const int last = Controller->BezierLogic().ControlPointCount() - 1;
  if (Index == 0 || Index == last) {
    platform::Log::Error("One shall not remove Bezier curve End Points! Please Undo!");
  } else if (Index % 3 != 0) {
    platform::Log::Error("One shall not remove Bezier curve Angle Points! Please Undo!");
  }
  if (Index % 3 == 0) Controller->BezierLogic().RemovePoint(Index, true);
}
