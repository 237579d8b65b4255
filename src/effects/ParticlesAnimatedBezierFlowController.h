#pragma once

#include <map>
#include <optional>
#include <vector>

#include "effects/BezierLogic.h"
#include "platform/fx/Particle.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Behaviour.h"

class BezierCurvePointInformer;

// Sits on a particle effect and moves every live particle to the point of a
// Bezier chain that matches its age. The chain's control points have handle
// objects under this one: editing the chain makes, moves, renames and
// removes them, and moving a handle moves its point.
class ParticlesAnimatedBezierFlowController : public platform::Behaviour {
 public:
  bool UsePositions = false;
  bool UseVelocities = false;

  // The chain, in this object's local space. Made on first use, when the
  // handle keeping below subscribes to its events.
  ::BezierLogic& BezierLogic();

  void RegisterInformer(int idx, BezierCurvePointInformer& informer);
  BezierCurvePointInformer* GetInformer(int idx) const;
  std::vector<BezierCurvePointInformer*> GetInformers() const;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnPointAdded(int idx);
  void OnPointMoved(int idx);
  void OnPointRemoved(int idx);
  void OnPointsRemoveCompleted(int begin, int count);
  glm::vec3 WorldPointOf(int idx);

  std::optional<::BezierLogic> bezierLogic_;
  std::map<int, platform::Ref<BezierCurvePointInformer>> informers_;
  platform::Ref<platform::ParticleEffect> particleEffect_;
  std::vector<platform::Particle> particles_;
  bool particlesMade_ = false;
};
