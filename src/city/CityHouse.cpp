#include "city/CityHouse.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

void CityHouse::OnTriggerEnter(platform::Collider& other) {
  if (other.gameObject().tag == "UninstallCityCollision")
    gameObject().scene().Destroy(gameObject());
}
