#pragma once

#include "platform/scene/Behaviour.h"

// A building beside the city strip: it removes its own object when it enters
// the trigger tagged "UninstallCityCollision".
class CityHouse : public platform::Behaviour {
 public:
  void OnTriggerEnter(platform::Collider& other) override;
};
