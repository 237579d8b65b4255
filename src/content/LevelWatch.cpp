/*
 * Compares each reading with the last world and level, then stores it even on false, so a world
 * switch rebases.
 */
#include "content/LevelWatch.h"

#include "services/ScenesController.h"

namespace content {

void LevelWatch::Reset(int level) {
  world_ = ScenesController::StoredWorld();
  seen_ = level;
}

bool LevelWatch::Rose(int level) {
  const WorldId world = ScenesController::StoredWorld();
  const bool rose = world == world_ && level > seen_;
  world_ = world;
  seen_ = level;
  return rose;
}

}  // namespace content
