/*
 * Finds what a tap lands on by going through the drawing order backwards. Canvases are gathered
 * and sorted, the active objects of each are listed depth first, and ElementAt reads both lists
 * from the end, so the first rectangle to hold the point is the one drawn last. ButtonAt then
 * climbs from that element to a button. The lists are built afresh for each tap, so nothing has to
 * be kept up to date between taps.
 */
#include "platform/ui/UiHitTest.h"

#include <algorithm>
#include <array>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoints.h"

namespace platform {

namespace {

// Starts at the parent, so a canvas does not count as its own ancestor. Nested canvases are left
// out of the canvas list because CollectActive already reaches their objects from the outer one.
bool UnderAnotherCanvas(const GameObject& object) {
  for (const GameObject* up = object.parent(); up; up = up->parent()) {
    if (up->GetComponent<Canvas>()) return true;
  }
  return false;
}

bool IsOverlay(const Canvas& canvas) {
  // A camera or world canvas for which no camera is found counts as an overlay too.
  return ViewOf(canvas) == nullptr;
}

void CollectActive(GameObject& object, std::vector<GameObject*>& out) {
  // Returning here drops the whole branch below the object, not just the object.
  if (!object.activeInHierarchy() || object.destroying()) return;
  out.push_back(&object);
  for (GameObject* child : object.children()) CollectActive(*child, out);
}

// Every edge's cross product has the same sign for a point inside a convex
// quad, whichever way round its corners go; a quad without area holds nothing.
bool Inside(const std::array<glm::vec2, 4>& quad, glm::vec2 point) {
  // The diagonals' cross product is twice the quad's area: 24 for a 4 by 3 rectangle. Without this
  // test a quad shrunk to a point would hold every point, as all its edge products are zero.
  const glm::vec2 diagonalA = quad[2] - quad[0];
  const glm::vec2 diagonalB = quad[3] - quad[1];
  if (diagonalA.x * diagonalB.y - diagonalA.y * diagonalB.x == 0.0f) return false;
  bool anyPositive = false;
  bool anyNegative = false;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const glm::vec2 edge = quad[(i + 1) % quad.size()] - quad[i];
    const glm::vec2 toPoint = point - quad[i];
    const float cross = edge.x * toPoint.y - edge.y * toPoint.x;
    anyPositive |= cross > 0.0f;
    anyNegative |= cross < 0.0f;
  }
  // A product of zero sets neither flag, so a point on an edge is inside.
  return !(anyPositive && anyNegative);
}

Button* HandlerOf(const GameObject& target) {
  for (const GameObject* up = &target; up; up = up->parent()) {
    for (Button* button : up->GetComponents<Button>()) {
      // A disabled button is passed over and the search goes on upward. One that is merely not
      // interactable still takes the tap, and its Click then does nothing.
      if (button->isActiveAndEnabled()) return button;
    }
  }
  return nullptr;
}

// The corners of an element's rectangle on the screen, in order round it.
std::array<glm::vec2, 4> ScreenCorners(const Canvas& canvas, const RectTransform& element) {
  const Rect rect = element.rect();
  const Transform& place = element.transform();
  const glm::vec2 lo = rect.min();
  const glm::vec2 hi = rect.max();
  std::array<glm::vec2, 4> corners;
  const std::array<glm::vec2, 4> local{lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  for (std::size_t i = 0; i < local.size(); ++i) {
    corners[i] = CanvasToScreen(canvas, place.TransformPoint(glm::vec3(local[i], 0.0f)));
  }
  return corners;
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene) {
  std::vector<Canvas*> canvases;
  CanvasesInDrawOrder(scene, canvases);
  return canvases;
}

void CanvasesInDrawOrder(const Scene& scene, std::vector<Canvas*>& out) {
  out.clear();
  scene.ForEachObjectOfType<Canvas>([&out](Canvas* canvas) {
    if (canvas->enabled() && !UnderAnotherCanvas(canvas->gameObject())) out.push_back(canvas);
  });
  // Those seen through a camera to the front, keeping their order, without
  // the buffer a stable partition takes: canvases are few.
  auto seen = out.begin();
  for (auto canvas = out.begin(); canvas != out.end(); ++canvas) {
    // The rotation moves this canvas to the end of the camera group and shifts the overlays in
    // between up by one: overlays A and B followed by camera canvas C become C, A, B.
    if (!IsOverlay(**canvas)) std::rotate(seen++, canvas, canvas + 1);
  }
}

std::vector<GameObject*> ElementsInDrawOrder(const Canvas& canvas) {
  std::vector<GameObject*> elements;
  ElementsInDrawOrder(canvas, elements);
  return elements;
}

void ElementsInDrawOrder(const Canvas& canvas, std::vector<GameObject*>& out) {
  out.clear();
  CollectActive(canvas.gameObject(), out);
}

const Camera* ViewOf(const Canvas& canvas) {
  switch (canvas.renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return canvas.worldCamera.get();
    case RenderMode::WorldSpace:
      if (const Camera* own = canvas.worldCamera.get()) return own;
      return canvas.gameObject().scene().FindObjectOfType<Camera>();
  }
  return nullptr;
}

GameObject* ElementAt(const Scene& scene, glm::vec2 screenPoint) {
  const std::vector<Canvas*> canvases = CanvasesInDrawOrder(scene);
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const std::vector<GameObject*> elements = ElementsInDrawOrder(**canvas);
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
      const auto* rect = (*element)->GetComponent<RectTransform>();
      // An object with neither an image nor a button, such as a bare label, lets the tap through
      // to what was drawn before it.
      if (!rect || (!(*element)->GetComponent<Image>() && !(*element)->GetComponent<Button>())) {
        continue;
      }
      if (Inside(ScreenCorners(**canvas, *rect), screenPoint)) return *element;
    }
  }
  return nullptr;
}

Button* ButtonAt(const Scene& scene, glm::vec2 screenPoint) {
  const GameObject* element = ElementAt(scene, screenPoint);
  return element ? HandlerOf(*element) : nullptr;
}

}  // namespace platform
