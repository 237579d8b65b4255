/*
 * Destroys the building's whole object, not just this component, on contact with the tagged
 * trigger.
 */
#include "city/CityHouse.h"

#include "core/SceneTags.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

void CityHouse::OnTriggerEnter(platform::Collider& other) {
  if (other.gameObject().tag == SceneTags::kUninstallCityCollision)
    gameObject().scene().Destroy(gameObject());
}
