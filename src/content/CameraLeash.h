#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "effects/CameraController.h"
#include "platform/scene/Behaviour.h"

namespace content {

// On the dragged camera, after its CameraController, which follows every
// held pointer without limit: a press that lands on the interface (a button,
// a card, a popup's backdrop) drags nothing until it is lifted, the camera
// never leaves the ground above the city, and once nothing has touched the
// screen for a while it eases back to where it started, over the crew.
class CameraLeash : public platform::Behaviour {
 public:
  // The camera's x and z, from `lowest` to `highest`.
  glm::vec2 lowest{0.0f};
  glm::vec2 highest{0.0f};
  // Seconds without a touch before the camera heads back, and the time
  // constant of its easing there.
  float returnAfterSeconds = 2.0f;
  float returnSeconds = 0.35f;

  void Awake() override;
  // Before the drag.
  void Update() override;
  // After the drag.
  void LateUpdate() override;

 private:
  void EaseHome(glm::vec3& at);

  platform::Ref<CameraController> drag_;
  glm::vec2 home_{0.0f};
  float untouched_ = 0.0f;
};

}  // namespace content
