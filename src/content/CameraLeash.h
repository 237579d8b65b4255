#pragma once

#include <glm/vec2.hpp>

#include "effects/CameraController.h"
#include "platform/scene/Behaviour.h"

namespace content {

// On the dragged camera, after its CameraController, which follows every
// held pointer without limit: a press that lands on the interface (a button,
// a card, a popup's backdrop) drags nothing until it is lifted, and the
// camera never leaves the ground above the city.
class CameraLeash : public platform::Behaviour {
 public:
  // The camera's x and z, from `lowest` to `highest`.
  glm::vec2 lowest{0.0f};
  glm::vec2 highest{0.0f};

  void Awake() override;
  // Before the drag.
  void Update() override;
  // After the drag.
  void LateUpdate() override;

 private:
  platform::Ref<CameraController> drag_;
};

}  // namespace content
