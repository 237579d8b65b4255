#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/scene/Recycler.h"
#include "platform/tween/TweenCore.h"

namespace platform {

class Transform;

enum class ShakeProperty { LocalPosition, LocalRotation, LocalScale };

// Shakes a local property of a transform about the value it has when the
// shake starts: the offset runs through `vibrato` points in turn, each roughly
// opposite the one before (within `randomness` degrees), and back to rest at
// the end. `strength` is the largest offset per axis (degrees for rotation);
// with `fadeOut` the points shrink steadily towards the end. The points are
// drawn from the engine's random source when the shake is made.
class ShakeTween final : public TweenCore {
 public:
  ShakeTween(Transform& transform, ShakeProperty property, float duration, glm::vec3 strength,
             int vibrato, float randomness, bool fadeOut);

 private:
  void Begin() override;
  void Show(float progress) override;
  // The offset from rest at a progress in [0, 1].
  glm::vec3 OffsetAt(float progress) const;

  Transform& transform_;
  ShakeProperty property_;
  std::vector<glm::vec3, RecyclingAllocator<glm::vec3>> points_;  // storage recycled
  glm::vec3 restVector_{0.0f};
  glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform
