#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {

class Camera;

enum class RenderMode {
  ScreenSpaceOverlay,  // over everything, one canvas unit per pixel at scale factor 1
  ScreenSpaceCamera,   // filling the view of `worldCamera` at `planeDistance` in front of it
  WorldSpace,          // placed in the world like any object, its size set by its rectangle
};

// The root of a user interface. A screen-space canvas spans the screen: its
// size is the screen's over the scale factor, and it places its own object,
// every frame, so that its rectangle covers the screen or the camera's view;
// its elements are laid out anew whenever that size changes.
class Canvas : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;  // without one a camera canvas is drawn as an overlay
  float planeDistance = 100.0f;

  float scaleFactor() const { return scaleFactor_; }
  void setScaleFactor(float factor);
  // In canvas units.
  glm::vec2 size() const;

  // Puts the canvas's object where its render mode says.
  void Place();

  void OnEnable() override { Place(); }
  void LateUpdate() override { Place(); }

 private:
  float scaleFactor_ = 1.0f;
  glm::vec2 laidOutSize_{-1.0f};
};

}  // namespace platform
