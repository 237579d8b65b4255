#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

class Controller;

namespace content {

// The canvas the interface hangs under; the front ends and players look it up.
inline constexpr const char* kCanvasName = "UIRoot";

// The player interface: the ad and audio services' objects, the 1080 x 1920
// safe-area canvas with the main panel, its offers and every popup. Returns
// the canvas, the root the coin burst goes under.
platform::GameObject& BuildInterface(platform::Scene& scene);

// Joins the interface to the rest of the scene once the worlds, the
// countdown and the hub exist: the minute-reward offers and countdown label,
// each world's coin anchors, the hub's coin burst and the world camera's
// safe-area fit. Call before the scene's construction closes.
void ConnectInterface(platform::Scene& scene, Controller& hub, platform::GameObject& interfaceRoot);

}  // namespace content
