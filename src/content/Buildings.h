#pragma once

#include <cstdint>

#include "content/WorldLooks.h"
#include "platform/scene/GameObject.h"

namespace content {

// Declares the world's building models (its street's, its kiosk and its
// landmark), which tiles made later show.
void DeclareBuildingModels(const WorldLook& look);

// The world's kiosk, 5 wide and 3 deep, its door in the middle of its front,
// which stands on the object's place and faces the street.
void AddKiosk(platform::GameObject& object, const WorldLook& look);

// The world's sight in the park's corner, standing on the object's place: a
// clock tower in the town, a pyramid in the desert, a snowman in the snow, a
// glowing spire at night.
void AddLandmark(platform::GameObject& object, const WorldLook& look);

// A row of the world's buildings along the far side of a tile's street:
// shops, flats and taller ones in an order `seed` picks, each a shade
// lighter or darker than the next.
void AddBuildings(platform::GameObject& tile, const WorldLook& look, std::uint32_t seed);

}  // namespace content
