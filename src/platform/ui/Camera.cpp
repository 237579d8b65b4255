/*
 * Converts points between the world, the viewport and the screen. Both directions rest on
 * ViewHeightAt, and the screen versions only scale the viewport ones by the pixel size. The z
 * passed back in must be the depth in front, or a perspective point lands elsewhere.
 */
#include "platform/ui/Camera.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/device/Screen.h"
#include "platform/scene/Transform.h"

namespace platform {

int Camera::pixelWidth() const {
  return Screen::width();
}
int Camera::pixelHeight() const {
  return Screen::height();
}

float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

float Camera::ViewHeightAt(float distance) const {
  if (orthographic) return 2.0f * orthographicSize;
  // At 60 degrees and a distance of 10 this is 20 * tan(30 degrees), about 11.55.
  return 2.0f * distance * std::tan(glm::radians(fieldOfView) * 0.5f);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const Transform& view = transform();
  const glm::vec3 local = glm::inverse(view.rotation()) * (world - view.position());
  // Behind a perspective camera the height is negative and x and y come out mirrored, so callers
  // have to look at z too.
  const float height = ViewHeightAt(local.z);
  return {0.5f + local.x / (height * aspect()), 0.5f + local.y / height, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const Transform& view = transform();
  const float height = ViewHeightAt(viewport.z);
  const glm::vec3 local{(viewport.x - 0.5f) * height * aspect(), (viewport.y - 0.5f) * height,
                        viewport.z};
  return view.position() + view.rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 viewport = WorldToViewportPoint(world);
  return {viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint({screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z});
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
  const glm::vec3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  // In perspective the near plane must not be at 0, where the origin meets the camera's position
  // and leaves no direction to normalize.
  const glm::vec3 direction =
      orthographic ? transform().forward() : glm::normalize(origin - transform().position());
  return {origin, direction};
}

}  // namespace platform
