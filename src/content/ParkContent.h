#pragma once

#include "content/WorldLooks.h"
#include "platform/scene/GameObject.h"

namespace content {

// The park in front of the road and the road's kerbs: trees, hedges and
// benches round the park's path, a fountain in its middle and the world's
// landmark, in the world's colours.
void BuildPark(platform::GameObject& world, const WorldLook& look);

}  // namespace content
