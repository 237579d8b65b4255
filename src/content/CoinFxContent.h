#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace content {

// The coin burst that start-up places under the interface root.
platform::Template CoinBurstTemplate();

// The "+amount" fly-up loaded from "CoinsAnim/CoinsUpItem", and five coin
// anchors above the street of every world for it to rise from.
void BuildCoinFlyUps(platform::Scene& scene);

}  // namespace content
