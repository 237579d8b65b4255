#pragma once

#include "core/SharedTypes.h"

namespace content {

// Tells a level that rose while the player looked (a purchase, a claim)
// from one a world switch brought: each world keeps levels of its own.
class LevelWatch {
 public:
  // Takes `level` of the world being played as seen.
  void Reset(int level);
  // Whether `level` is above the one last seen in the same world; sees it.
  bool Rose(int level);

 private:
  WorldId world_ = WorldId::None;
  int seen_ = 0;
};

}  // namespace content
