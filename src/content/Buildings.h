#pragma once

#include <cstdint>

#include "content/WorldLooks.h"
#include "platform/scene/GameObject.h"

namespace content {

// A row of low-poly buildings along the far side of a tile's street: varied
// heights and shades of the world's house colour, a roof, a door and a row of
// windows for each floor on the face the camera sees. `seed` varies the row.
void AddBuildings(platform::GameObject& tile, const WorldLook& look, std::uint32_t seed);

}  // namespace content
