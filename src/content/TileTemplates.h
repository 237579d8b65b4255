#pragma once

#include <vector>

#include "content/WorldLooks.h"
#include "platform/scene/Template.h"

// The city tiles of a world: a stretch of road one tile long that scrolls
// towards −x, carrying garbage of every level, two sets of tip signs and a
// passer-by who reacts when the crew sweeps past.
namespace content {

inline constexpr int kTileVariants = 3;

// The world's `kTileVariants` tile templates; they differ in where their
// garbage lies and what kind it is.
std::vector<platform::Template> TileTemplates(const WorldLook& look);

}  // namespace content
