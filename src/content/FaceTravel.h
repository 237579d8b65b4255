#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Transform.h"

namespace content {

// On the looks of something a path moves without turning it (a car): turns
// them, and the `alsoTurned` parts that hang on the moving object itself,
// about the vertical so that their +x faces the way the object travels. The
// moving object and its collider stay unturned.
class FaceTravel : public platform::Behaviour {
 public:
  std::vector<platform::Transform*> alsoTurned;

  void Start() override;
  void LateUpdate() override;

 private:
  glm::vec3 last_{0.0f};
  std::vector<glm::vec3> rests_;  // where the `alsoTurned` parts stand facing +x
};

}  // namespace content
