/*
 * Fits a screen canvas to the screen or to a camera's view and lays out its elements when its size
 * changes. Enabling, the late update and a new scale factor all go through Place, which leaves a
 * world canvas alone.
 */
#include "platform/ui/Canvas.h"

#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Canvas::setScaleFactor(float factor) {
  // The negated test turns away NaN as well as zero and negative factors, since size() divides by
  // the factor.
  if (factor == scaleFactor_ || !(factor > 0.0f)) return;
  scaleFactor_ = factor;
  Place();
}

glm::vec2 Canvas::size() const {
  if (renderMode == RenderMode::WorldSpace) {
    const auto* element = gameObject().GetComponent<RectTransform>();
    return element ? element->rect().size : glm::vec2(0.0f);
  }
  return glm::vec2(Screen::width(), Screen::height()) / scaleFactor_;
}

void Canvas::Place() {
  if (renderMode == RenderMode::WorldSpace) return;
  Transform& place = transform();
  const Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
  if (camera) {
    const Transform& view = camera->transform();
    place.setPosition(view.position() + view.forward() * planeDistance);
    place.setRotation(view.rotation());
    // A canvas 600 units high in a view 12 world units high gets a scale of 0.02.
    place.localScale = glm::vec3(camera->ViewHeightAt(planeDistance) / size().y);
  } else {
    place.setPosition({Screen::width() * 0.5f, Screen::height() * 0.5f, 0.0f});
    place.setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    place.localScale = glm::vec3(scaleFactor_);
  }
  if (size() != laidOutSize_) {
    laidOutSize_ = size();
    RelayoutChildren(gameObject());
  }
}

}  // namespace platform
