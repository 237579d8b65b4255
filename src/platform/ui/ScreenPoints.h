#pragma once

#include <optional>

#include <glm/vec3.hpp>

namespace platform {

class Camera;
class Canvas;
class GameObject;
class Scene;

// The canvas an element is drawn on: the topmost one at or above it; none
// for an object on no canvas.
const Canvas* CanvasOf(const GameObject& element);

// A point of a canvas's world on the screen, in pixels from the bottom-left.
glm::vec3 CanvasToScreen(const Canvas& canvas, const glm::vec3& world);

// Where an element of a screen canvas (overlay or camera) stands on the
// screen; none for one on a world canvas or on no canvas.
std::optional<glm::vec3> ScreenPointOf(const GameObject& element);

// The first active camera with this world point in its view.
const Camera* CameraSeeing(const Scene& scene, const glm::vec3& world);

}  // namespace platform
