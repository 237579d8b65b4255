/*
 * Looks up the level effect once on waking; an item without one simply plays nothing.
 */
#include "city/CitysGarbageItem.h"

#include "platform/scene/GameObject.h"

void CitysGarbageItem::Awake() {
  const auto& children = gameObject().children();
  if (!children.empty())
    particleSystem = children.front()->GetComponent<platform::ParticleEffect>();
}

void CitysGarbageItem::OnPlayLvParticleSystem() {
  if (particleSystem) particleSystem->Play();
}
