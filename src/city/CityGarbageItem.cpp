/*
 * Looks up the level effect once, when the item wakes, and plays it on request if one was found.
 */
#include "city/CityGarbageItem.h"

#include "platform/scene/GameObject.h"

void CityGarbageItem::Awake() {
  const auto& children = gameObject().children();
  if (!children.empty())
    particleSystem = children.front()->GetComponent<platform::ParticleEffect>();
}

void CityGarbageItem::OnPlayLvParticleSystem() {
  if (particleSystem) particleSystem->Play();
}
