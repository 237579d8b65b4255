/*
 * Polls the particle effect on its own object each frame and destroys that object once the effect
 * reports stopped; without an effect it does nothing.
 */
#include "effects/ParricleSystemUtils.h"

#include "platform/fx/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void ParricleSystemUtils::Update() {
  const auto* effect = gameObject().GetComponent<platform::ParticleEffect>();
  if (effect && effect->isStopped()) gameObject().scene().Destroy(gameObject());
}
