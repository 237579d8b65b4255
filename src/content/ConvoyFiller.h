#pragma once

#include "platform/scene/Behaviour.h"

namespace content {

// On a world root beside its PlayerManager, whose convoy otherwise grows only
// with pedestrian arrivals, which end once the queue has emptied and number
// fewer than the garbage level above level 10: when the world starts, the
// convoy is started (PlayerManager::InitDetection) and fills up to the
// garbage level.
class ConvoyFiller : public platform::Behaviour {
 public:
  void Start() override;
};

// After a garbage purchase: the shown world's convoy grows to the new level,
// one car at a time as InitDetection adds them.
void GrowConvoy();

}  // namespace content
