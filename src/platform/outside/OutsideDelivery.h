#pragma once

#include "platform/scene/FrameSystem.h"

namespace platform {

// Every scene's delivery of the outside services in use, while it is the
// active scene: the ad service moves on and raises its notifications, and the
// Java world's messages reach the scene's objects.
class OutsideDelivery : public FrameSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Services;
  explicit OutsideDelivery(Scene& scene) : scene_(scene) {}
  void Run(float dt) override;

 private:
  Scene& scene_;
};

}  // namespace platform
