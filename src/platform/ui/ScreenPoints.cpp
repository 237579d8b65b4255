/*
 * Finds where interface elements and world points fall on the screen, using the camera ViewOf
 * picks for a canvas.
 */
#include "platform/ui/ScreenPoints.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiHitTest.h"

namespace platform {

const Canvas* CanvasOf(const GameObject& element) {
  const Canvas* found = nullptr;
  for (const GameObject* up = &element; up; up = up->parent()) {
    // The walk goes on to the root, so a nested canvas gives way to one above it.
    if (const auto* canvas = up->GetComponent<Canvas>()) found = canvas;
  }
  return found;
}

glm::vec3 CanvasToScreen(const Canvas& canvas, const glm::vec3& world) {
  const Camera* view = ViewOf(canvas);
  return view ? view->WorldToScreenPoint(world) : glm::vec3(world.x, world.y, 0.0f);
}

std::optional<glm::vec3> ScreenPointOf(const GameObject& element) {
  const Canvas* canvas = CanvasOf(element);
  if (!canvas || canvas->renderMode == RenderMode::WorldSpace) return std::nullopt;
  return CanvasToScreen(*canvas, element.transform().position());
}

const Camera* CameraSeeing(const Scene& scene, const glm::vec3& world) {
  return scene.FirstObjectOfType<Camera>([&](const Camera* camera) {
    const glm::vec3 view = camera->WorldToViewportPoint(world);
    // In perspective, a point behind the camera can still have x and y within 0..1; the depth test
    // turns it away.
    return view.z > camera->nearClipPlane && view.z < camera->farClipPlane && view.x >= 0.0f &&
           view.x <= 1.0f && view.y >= 0.0f && view.y <= 1.0f;
  });
}

}  // namespace platform
