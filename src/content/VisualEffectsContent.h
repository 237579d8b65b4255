#pragma once

namespace platform {
class GameObject;
}

namespace content {

// The world camera, which the interface fits to the safe area.
inline constexpr const char* kWorldCameraName = "Main Camera";

// Builds the decorative effects under `parent`: the route line with its
// marker, the particle stream along a Bezier chain with its handle objects,
// the draggable camera, and the touch bursts with their hint hand. The route
// marker walks world positions, so `parent` sits at the world origin.
void BuildVisualEffects(platform::GameObject& parent);

}  // namespace content
