#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Behaviour.h"

namespace platform {

// Scales the screen-space canvas on its object with the screen: the layout is
// made for `referenceResolution`, and the scale factor follows the screen's
// width (match 0), its height (match 1) or a blend of both in between.
class CanvasScaler : public Behaviour {
 public:
  glm::vec2 referenceResolution{800.0f, 600.0f};
  float matchWidthOrHeight = 0.0f;

  float ScaleFactorFor(glm::vec2 screen) const;

  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
};

}  // namespace platform
