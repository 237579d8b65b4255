#pragma once

#include <optional>

#include "platform/scene/Behaviour.h"

class ParticlesAnimatedBezierFlowController;

// On the handle object of one control point of a flow controller's chain:
// wherever the handle goes, its control point follows.
class BezierCurvePointInformer : public platform::Behaviour {
 public:
  platform::Ref<ParticlesAnimatedBezierFlowController> Controller;
  int Index = 0;
  // Set to true when the chain itself removes the point, to false when the
  // handle was deleted on its own.
  std::optional<bool> HasToBeDestroyed;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetUp();
  void UpdateControlPoint();
};
