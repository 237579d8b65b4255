#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {

// The game scene with the player interface on it: what a player sees and
// taps. Returns the hub's root object.
platform::GameObject& BuildPlayerScene(platform::Scene& scene);

}  // namespace content
