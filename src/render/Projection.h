#pragma once

#include <optional>
#include <span>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "render/Painter.h"

namespace platform {
class Camera;
}

namespace render {

// Where world points land in the window: through a camera, or for a screen
// overlay straight from the world's x and y, which are screen pixels there
// (seen from the front, looking along +z).
class Projection {
 public:
  // `camera` may be null (an overlay); the window is the engine's Screen.
  explicit Projection(const platform::Camera* camera);

  // The window point of a world point, or none when the camera cannot see it
  // (behind its near plane or past its far plane).
  std::optional<WindowPoint> ToWindow(const glm::vec3& world) const;
  // A flat polygon cut where it crosses the near plane, in window points:
  // empty when no part of it is in front of the camera.
  std::vector<WindowPoint> Polygon(std::span<const glm::vec3> world) const;
  // Cuts the segment from `a` to `b` to the part between the near and far
  // planes; false when none of it is there.
  bool Clip(glm::vec3& a, glm::vec3& b) const;
  // How far in front of the camera the point is (0 for an overlay).
  float Depth(const glm::vec3& world) const;
  // Whether a surface at `world` whose outward normal is `normal` faces the viewer.
  bool Faces(const glm::vec3& world, const glm::vec3& normal) const;
  // How many pixels `length` world units at `world` cover, measured across
  // the view.
  float PixelsAt(const glm::vec3& world, float length) const;

 private:
  WindowPoint Flat(const glm::vec3& screen) const { return {screen.x, screen_.y - screen.y}; }

  // The camera's screen point of a world point, as Camera::WorldToScreenPoint
  // works it out, with the camera's placement read once.
  glm::vec3 ScreenPoint(const glm::vec3& world) const;

  const platform::Camera* camera_;
  glm::vec2 screen_;
  glm::vec3 position_{0.0f};
  glm::mat3 toView_{1.0f};  // world directions into the camera's axes
  glm::vec3 forward_{0.0f, 0.0f, 1.0f};
  glm::vec3 up_{0.0f, 1.0f, 0.0f};
  float near_ = 0.0f;
  float far_ = 0.0f;
  float heightPerDepth_ = 0.0f;  // in perspective
  float fixedHeight_ = 0.0f;     // when orthographic
};

}  // namespace render
