/*
 * Checks every frame for a stopped ParticleEffect on its own object; an object without one is left
 * alone.
 */
#include "effects/StoppedEffectRemover.h"

#include "platform/fx/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void StoppedEffectRemover::Update() {
  const auto* effect = gameObject().GetComponent<platform::ParticleEffect>();
  if (effect && effect->isStopped()) gameObject().scene().Destroy(gameObject());
}
