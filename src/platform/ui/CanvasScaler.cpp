#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

// Blending in log space makes a screen twice as wide and half as tall come
// out at scale 1 with a match of 0.5.
float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const {
  if (screenMatchMode == ScreenMatchMode::Expand) {
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  }
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

void CanvasScaler::Apply() {
  auto* canvas = gameObject().GetComponent<Canvas>();
  if (!canvas || canvas->renderMode == RenderMode::WorldSpace) return;
  canvas->setScaleFactor(ScaleFactorFor(glm::vec2(Screen::width(), Screen::height())));
}

}  // namespace platform
