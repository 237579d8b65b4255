/*
 * Builds a view's matrix and answers size and visibility questions from the same numbers. The
 * constructor works out everything once, from a camera or, without one, from the screen size
 * alone; the other methods only read the results. Depth is measured along the forward axis and
 * grows away from the viewer, and both the projection and the pixel scale depend on that.
 */
#include "render/ViewFrame.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"

namespace render {

ViewFrame::ViewFrame(const platform::Camera* camera, glm::vec2 screen, bool flat)
    : camera_(camera), screen_(screen), flat_(flat) {
  if (!camera) {
    // Screen pixels from the bottom-left corner.
    viewProjection_ = glm::mat4(1.0f);
    // Maps 0 to -1 and the full width to 1: on a screen 800 wide, x = 400 lands at 0. The pixel
    // scale keeps its default of one pixel per unit.
    viewProjection_[0][0] = 2.0f / screen.x;
    viewProjection_[1][1] = 2.0f / screen.y;
    viewProjection_[2][2] = 0.0f;
    viewProjection_[3] = glm::vec4(-1.0f, -1.0f, 0.0f, 1.0f);
    return;
  }
  const platform::Transform& place = camera->transform();
  const glm::quat rotation = place.rotation();
  position_ = place.position();
  right_ = rotation * glm::vec3(1, 0, 0);
  up_ = rotation * glm::vec3(0, 1, 0);
  forward_ = rotation * glm::vec3(0, 0, 1);
  perspective_ = !camera->orthographic;
  near_ = camera->nearClipPlane;
  far_ = camera->farClipPlane;
  const float aspect = screen.x / screen.y;
  // The camera's axes: x right, y up, z the distance in front.
  const glm::mat4 view =
      glm::mat4_cast(glm::inverse(rotation)) * glm::translate(glm::mat4(1.0f), -position_);
  glm::mat4 projection(0.0f);
  if (camera->orthographic) {
    const float height = camera->orthographicSize;
    projection[0][0] = 1.0f / (height * aspect);
    projection[1][1] = 1.0f / height;
    // With the offset below, the near plane lands at -1 and the far plane at 1.
    projection[2][2] = 2.0f / (far_ - near_);
    projection[3][2] = -(far_ + near_) / (far_ - near_);
    projection[3][3] = 1.0f;
    // `orthographicSize` is half the visible height: a size of 5 on 1000 pixels gives 100 pixels
    // per unit at every depth.
    pixelsAtUnitDepth_ = screen.y / (2.0f * height);
  } else {
    const float focal = 1.0f / std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    projection[0][0] = focal / aspect;
    projection[1][1] = focal;
    projection[2][2] = (far_ + near_) / (far_ - near_);
    projection[3][2] = -2.0f * far_ * near_ / (far_ - near_);
    // Puts the depth into w, so the later division by w shrinks distant things.
    projection[2][3] = 1.0f;
    // A 90 degree field of view has a focal of 1: on 1000 pixels a unit covers 500 at depth 1 and
    // 250 at depth 2.
    pixelsAtUnitDepth_ = screen.y * focal * 0.5f;
  }
  if (flat) {
    // Depth plays no part on a canvas: nothing in front of the camera is cut.
    projection[2][2] = 0.0f;
    projection[3][2] = 0.0f;
  }
  viewProjection_ = projection * view;
}

// An orthographic camera hands over the direction back to the viewer in place of a position, since
// its lines of sight are parallel.
View ViewFrame::view() const {
  return {viewProjection_, camera_ && camera_->orthographic ? -forward_ : position_, forward_,
          camera_ != nullptr && !flat_};
}

glm::vec3 ViewFrame::ToViewer(const glm::vec3& world) const {
  if (!perspective_) return -forward_;
  return glm::normalize(position_ - world);
}

bool ViewFrame::OutOfView(const glm::vec3& center, float radius) const {
  if (!camera_) return false;
  const float depth = Depth(center);
  if (depth + radius < near_ || depth - radius > far_) return true;
  // Here the ball reaches the camera's own plane, where the width of the view at its centre says
  // little about what is seen.
  if (depth <= radius) return false;  // round the camera: left to clipping
  const glm::vec3 offset = center - position_;
  const float across = std::abs(glm::dot(offset, right_));
  const float upward = std::abs(glm::dot(offset, up_));
  const float perPixel = 1.0f / PixelsPerUnit(center);
  // Half the view in world units at the ball's depth. At 100 pixels per unit, 800 pixels give 4,
  // so a ball of radius 1 centred 6 across is out, its near edge being at 5.
  const float halfWidth = screen_.x * 0.5f * perPixel;
  const float halfHeight = screen_.y * 0.5f * perPixel;
  return across - radius > halfWidth || upward - radius > halfHeight;
}

}  // namespace render
