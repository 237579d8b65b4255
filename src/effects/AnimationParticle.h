#pragma once

#include <vector>

#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Behaviour.h"

// Lets the object's animations start numbered effects through their events.
class AnimationParticle : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::ParticleEffect>> effects;

  // Plays effects[id − 1]; ids outside 1 … effects.size() play nothing.
  void PlayEffects(int id);
};
