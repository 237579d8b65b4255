#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "render/DrawList.h"

namespace platform {
class Camera;
}

namespace render {

// How one view sees the world, worked out once per frame: a camera's, as
// Camera::WorldToScreenPoint sees, or a screen overlay's, whose world x and
// y are screen pixels (seen from the front, looking along +z).
class ViewFrame {
 public:
  // `camera` may be null (an overlay). `flat`: for a canvas, drawn in its
  // order rather than by depth, so nothing is cut at the near or far plane.
  ViewFrame(const platform::Camera* camera, glm::vec2 screen, bool flat);

  View view() const;
  // How far in front of the camera the point is (0 for an overlay).
  float Depth(const glm::vec3& world) const {
    if (!camera_) return 0.0f;
    return glm::dot(world - position_, forward_);
  }
  // Pixels one world unit covers at the point, measured across the view.
  // Inline: a densely sampled line asks at every point.
  float PixelsPerUnit(const glm::vec3& world) const {
    if (!perspective_) return pixelsAtUnitDepth_;
    return pixelsAtUnitDepth_ / std::max(Depth(world), near_);
  }
  // Whether a ball round `center` is wholly out of the camera's sight.
  bool OutOfView(const glm::vec3& center, float radius) const;

  // The view's axes in the world: to the right, up and away from the viewer.
  glm::vec3 right() const { return right_; }
  glm::vec3 up() const { return up_; }
  glm::vec3 forward() const { return forward_; }
  // Where the viewer looks from toward a point (a direction when orthographic).
  glm::vec3 ToViewer(const glm::vec3& world) const;
  bool overlay() const { return camera_ == nullptr; }

  // Alike in everything the answers above come from.
  bool operator==(const ViewFrame&) const = default;

 private:
  const platform::Camera* camera_;
  glm::vec2 screen_;
  bool flat_;
  bool perspective_ = false;  // a camera's, not orthographic
  glm::mat4 viewProjection_{1.0f};
  glm::vec3 position_{0.0f};
  glm::vec3 right_{1.0f, 0.0f, 0.0f};
  glm::vec3 up_{0.0f, 1.0f, 0.0f};
  glm::vec3 forward_{0.0f, 0.0f, 1.0f};
  float near_ = 0.0f;
  float far_ = 0.0f;
  float pixelsAtUnitDepth_ = 1.0f;  // in perspective; else the pixels per unit
};

}  // namespace render
