#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace platform {

class Button;
class Camera;
class Canvas;
class GameObject;
class Scene;

// The active canvases that are not under another canvas, in the order the
// window draws them: those seen through a camera first, then the screen
// overlays, each group in creation order. Within a canvas the elements draw
// depth first, a parent before its children and earlier siblings first, so
// the last one drawn at a point is the one on top.
std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene);
// The same into `out`, whose storage a caller asking every frame keeps.
void CanvasesInDrawOrder(const Scene& scene, std::vector<Canvas*>& out);

// The active objects of a canvas, its own first, in drawing order.
std::vector<GameObject*> ElementsInDrawOrder(const Canvas& canvas);
void ElementsInDrawOrder(const Canvas& canvas, std::vector<GameObject*>& out);

// The camera a canvas is seen through: a camera canvas's own, and for a
// world canvas its own or else the scene's first active camera. None for a
// screen overlay (or a canvas left without a camera), whose world units are
// screen pixels.
const Camera* ViewOf(const Canvas& canvas);

// The topmost image or button whose rectangle holds this screen point: the
// interface element a tap there lands on, if any.
GameObject* ElementAt(const Scene& scene, glm::vec2 screenPoint);

// The button a tap at this screen point presses. The topmost image or button
// whose rectangle holds the point takes the tap and hands it to the nearest
// enabled button at or above it in the hierarchy; none when it belongs to no
// button, so a popup's backdrop keeps taps from what lies under it.
Button* ButtonAt(const Scene& scene, glm::vec2 screenPoint);

}  // namespace platform
