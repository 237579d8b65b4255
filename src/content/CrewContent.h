#pragma once

#include <vector>

#include "city/CityObjTools.h"
#include "city/VenueUpLvItems.h"
#include "content/WorldLooks.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "tables/GameLimits.h"

// The cleaning crew on the road: the cleaner volume that sweeps the passing
// garbage, and the character with one look per tool level.
namespace content {

// One look per tool level.
inline constexpr int kCharacterLooks = GameLimits::kTopUpgradeLevel;

// What the world's registries need to know of the crew.
struct Crew {
  platform::Ref<VenueUpLvItems> character;
  std::vector<platform::Ref<platform::Animator>> animators;  // entry K − 1 for look K
  std::vector<lvTypeL> boosts;                               // entry K − 1 for look K
  platform::Ref<platform::ParticleEffect> maxBoost;
};

Crew BuildCrew(platform::GameObject& world, const WorldLook& look);

// A magnet beside the road with loose garbage lying within its pull.
void BuildMagnet(platform::GameObject& world, const WorldLook& look);

}  // namespace content
