#pragma once

#include "city/GarbageType.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Behaviour.h"

// A garbage item on a city tile. The cleaner picks it up only once the
// world's garbage level has reached `garbageLv`.
class CityGarbageItem : public platform::Behaviour {
 public:
  GarbageType garbageType = GarbageType::garbage_1;
  int garbageLv = 5;
  // The level effect: the particle effect of the item's first child, if any.
  platform::Ref<platform::ParticleEffect> particleSystem;

  // Shows that a garbage purchase has made this item collectable.
  void OnPlayLvParticleSystem();

  void Awake() override;
};
