#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/Ray.h"

namespace platform {

// A view of the scene from its object along the object's forward axis, x to
// the right and y up, onto the whole screen (whose size Screen holds). Screen
// points are pixels from the bottom-left corner; viewport points are
// fractions of the screen; the z of both is the distance in front of the
// camera, measured along its forward axis in world units (a point in the
// camera's own plane has no screen point in perspective).
class Camera : public Component {
 public:
  static constexpr bool kListedByScene = true;

  float fieldOfView = 60.0f;  // vertical, in degrees
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // The height of the view, in world units, at `distance` in front.
  float ViewHeightAt(float distance) const;

  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // From the near plane through the screen point: away from the camera's
  // position in perspective, along its forward axis when orthographic.
  Ray ScreenPointToRay(const glm::vec3& screen) const;
};

}  // namespace platform
