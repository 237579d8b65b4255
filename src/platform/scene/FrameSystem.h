#pragma once

namespace platform {

class Scene;

// Where in the frame an engine system runs (see Scene::Step).
enum class FramePhase {
  Physics,   // after Start, before Update
  Services,  // after delayed calls: outside services deliver their notifications
  Tweens,    // after timed sequences, before LateUpdate
};

// Engine-side work owned by a scene and run at a fixed point of every frame:
// physics, outside services, tweens. A system type names its phase in
// `kPhase` and is made on first use through Scene::system<T>().
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Run(float dt) = 0;
};

}  // namespace platform
