#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Transform.h"

namespace platform {

// A world placement as position, rotation matrix and per-axis scale.
// Composing poses is much cheaper than composing the transforms' 4×4
// matrices, which matters when every collider is placed anew each step; like
// Transform::lossyScale it models no shear.
struct Pose {
  glm::vec3 position{0.0f};
  glm::mat3 rotation{1.0f};
  glm::vec3 scale{1.0f};

  glm::vec3 Apply(const glm::vec3& local) const { return position + rotation * (scale * local); }
  // The offset in local space that this pose turns into `world`.
  glm::vec3 ToLocalOffset(const glm::vec3& world) const {
    return (glm::transpose(rotation) * world) / scale;
  }

  // The pose of a child placed by `local` under this one.
  Pose Then(const Transform& local) const {
    Pose child{Apply(local.localPosition), rotation, scale * local.localScale};
    // Most objects sit unturned on their parent: skip the product then.
    if (local.localRotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
      child.rotation = rotation * glm::mat3_cast(local.localRotation);
    }
    return child;
  }
};

}  // namespace platform
