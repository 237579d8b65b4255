#pragma once

#include "platform/device/DeviceInput.h"
#include "render/PointerRouter.h"

namespace platform {
class Scene;
}

namespace render {

// Hands the window's inputs to the game, in a window or headless when a
// recording is played: pointer and keys through the PointerRouter, pause
// and resume to the scene, a size to the Screen; a quit is only remembered,
// for the loop to end.
class InputDispatcher {
 public:
  explicit InputDispatcher(platform::Scene& scene) : scene_(scene), router_(scene) {}

  void Deliver(const platform::DeviceInput& input);
  bool closed() const { return closed_; }

 private:
  platform::Scene& scene_;
  PointerRouter router_;
  bool closed_ = false;
  bool paused_ = false;
};

}  // namespace render
