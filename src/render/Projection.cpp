/*
 * Copies the camera's position, rotation, clip planes and view heights once in the constructor and
 * works out later answers from those copies, so a camera that moves needs a new Projection. The
 * orthographic flag is still read through the pointer, so the camera must outlive this object.
 * ScreenPoint gives x and y counted upwards from the bottom left with depth in z, and Flat turns
 * that into window points counted downwards. ScreenPoint does not test for a null camera, so its
 * callers do.
 */
#include "render/Projection.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/device/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"

namespace render {

namespace {
constexpr float kPlaneMargin = 1e-4f;
}  // namespace

Projection::Projection(const platform::Camera* camera)
    : camera_(camera), screen_(platform::Screen::width(), platform::Screen::height()) {
  if (!camera_) return;
  const platform::Transform& view = camera_->transform();
  const glm::quat rotation = view.rotation();
  position_ = view.position();
  toView_ = glm::mat3_cast(glm::inverse(rotation));
  forward_ = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  up_ = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
  near_ = camera_->nearClipPlane;
  far_ = camera_->farClipPlane;
  heightPerDepth_ = camera_->ViewHeightAt(1.0f);
  fixedHeight_ = camera_->ViewHeightAt(0.0f);
}

glm::vec3 Projection::ScreenPoint(const glm::vec3& world) const {
  const glm::vec3 local = toView_ * (world - position_);
  // In perspective the visible height grows with depth. With 1 unit per depth, a 540 by 960 screen
  // and a local point (1, 0, 10), the height is 10 and the width 5.625, so x is (0.5 + 1 / 5.625)
  // * 540 = 366.
  const float height = camera_->orthographic ? fixedHeight_ : heightPerDepth_ * local.z;
  const float aspect = screen_.x / screen_.y;
  return {(0.5f + local.x / (height * aspect)) * screen_.x, (0.5f + local.y / height) * screen_.y,
          local.z};
}

std::optional<WindowPoint> Projection::ToWindow(const glm::vec3& world) const {
  if (!camera_) return WindowPoint(world.x, screen_.y - world.y);
  const glm::vec3 screen = ScreenPoint(world);
  if (screen.z < near_ || screen.z > far_) return std::nullopt;
  return Flat(screen);
}

std::vector<WindowPoint> Projection::Polygon(std::span<const glm::vec3> world) const {
  std::vector<WindowPoint> out;
  if (!camera_) {
    for (const glm::vec3& point : world) out.push_back(*ToWindow(point));
    return out;
  }
  // Depth is linear in world position, so the crossing found on an edge is exact.
  const float near = near_;
  bool pastFar = true;
  // Each edge gives its start when that is in front, then the crossing when its ends lie on
  // different sides, which keeps the outline in order. A triangle with one corner behind becomes
  // four points. From depth 2 to 0 with near at 0.5, t is 0.75. The cut is made in world space
  // because perspective division is not linear.
  for (std::size_t i = 0; i < world.size(); ++i) {
    const glm::vec3& a = world[i];
    const glm::vec3& b = world[(i + 1) % world.size()];
    const glm::vec3 screenA = ScreenPoint(a);
    const float depthB = Depth(b);
    pastFar = pastFar && screenA.z > far_;
    if (screenA.z >= near) out.push_back(Flat(screenA));
    if ((screenA.z >= near) != (depthB >= near)) {
      const float t = (near - screenA.z) / (depthB - screenA.z);
      out.push_back(Flat(ScreenPoint(a + (b - a) * t)));
    }
  }
  // The far plane only rejects a polygon wholly beyond it; one that crosses it is kept whole.
  if (pastFar || out.size() < 3) out.clear();
  return out;
}

bool Projection::Clip(glm::vec3& a, glm::vec3& b) const {
  if (!camera_) return true;
  const glm::vec3 from = a;
  const glm::vec3 along = b - a;
  const float depthA = Depth(a);
  const float depthB = Depth(b);
  float enter = 0.0f;
  float leave = 1.0f;
  // A hair inside the planes, so the cut ends are still seen after rounding.
  const float near = near_ + kPlaneMargin;
  const float far = far_ - kPlaneMargin;
  // Narrows the kept share of the segment plane by plane. Depths 0 to 20 between planes at 1 and
  // 11 give enter 0.05 and leave 0.55. Equal depths always fall on the same side, so the division
  // is never reached with zero below it.
  for (const float plane : {near, far}) {
    const bool keepAbove = plane == near;
    const bool aInside = keepAbove ? depthA >= plane : depthA <= plane;
    const bool bInside = keepAbove ? depthB >= plane : depthB <= plane;
    if (!aInside && !bInside) return false;
    if (aInside == bInside) continue;
    const float t = (plane - depthA) / (depthB - depthA);
    if (aInside) {
      leave = std::min(leave, t);
    } else {
      enter = std::max(enter, t);
    }
  }
  if (enter > leave) return false;
  a = from + along * enter;
  b = from + along * leave;
  return true;
}

float Projection::Depth(const glm::vec3& world) const {
  return camera_ ? glm::dot(world - position_, forward_) : 0.0f;
}

bool Projection::Faces(const glm::vec3& world, const glm::vec3& normal) const {
  if (!camera_) return normal.z < 0.0f;
  const glm::vec3 sight = camera_->orthographic ? forward_ : world - position_;
  return glm::dot(normal, sight) < 0.0f;
}

float Projection::PixelsAt(const glm::vec3& world, float length) const {
  const auto from = ToWindow(world);
  // The camera's up is square to its forward, so both ends have the same depth.
  const auto to = ToWindow(world + up_ * length);
  return from && to ? glm::distance(*from, *to) : 0.0f;
}

}  // namespace render
