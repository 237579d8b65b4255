#pragma once

#include "content/WorldLooks.h"
#include "platform/scene/GameObject.h"

namespace content {

// Builds one world's root under `parent`, named after the world ("World_1"
// …), with its ScenesManager and celebration effect, active only when
// `shown`. A world not shown gets its content the first time it is shown, so
// that idle worlds add nothing to the frame.
platform::GameObject& BuildWorld(platform::GameObject& parent, const WorldLook& look, bool shown);

// The content of a world on its root: the world's registries (decoration
// levels, venue levels, city tiles and boost, boost timer, pedestrians and
// cars, with the convoy's filler), the tile strip's triggers, the crew and its character, the
// magnet, the decoration set, the pedestrian path and the car route.
void BuildWorldContent(platform::GameObject& world, const WorldLook& look);

}  // namespace content
