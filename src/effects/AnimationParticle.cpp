/*
 * Plays effects by a number counted from 1, skipping empty slots.
 */
#include "effects/AnimationParticle.h"

void AnimationParticle::PlayEffects(int id) {
  if (id <= 0 || id > static_cast<int>(effects.size())) return;
  if (const auto& effect = effects[static_cast<std::size_t>(id - 1)]) effect->Play();
}
