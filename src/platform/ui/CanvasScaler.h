#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Behaviour.h"

namespace platform {

// How the scale factor follows the screen.
enum class ScreenMatchMode {
  MatchWidthOrHeight,  // the width (match 0), the height (match 1) or a blend in between
  Expand,              // whichever side is shorter: the whole reference fits on the screen
};

// Scales the screen-space canvas on its object with the screen: the layout is
// made for `referenceResolution`.
class CanvasScaler : public Behaviour {
 public:
  glm::vec2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;

  float ScaleFactorFor(glm::vec2 screen) const;

  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
};

}  // namespace platform
