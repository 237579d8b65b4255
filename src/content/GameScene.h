#pragma once

namespace platform {
class Scene;
class GameObject;
}  // namespace platform

namespace content {

// Builds the whole game scene. The root object carries the Controller, whose
// creation runs the start-up sequence once everything else is in place.
platform::GameObject& BuildGameScene(platform::Scene& scene);

}  // namespace content
