#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

class CityItemsTips;
using CityItemsTipsRef = platform::Ref<CityItemsTips>;

// On each city tile: asks for the next tile and removes its own when it
// leaves the scene's create and uninstall triggers, and passes tip requests
// to its sign sets. The tile whose object became active last is `Instances`.
class CityTile : public platform::Behaviour {
 public:
  static CityTile* Instances();

  platform::GameObject::List<CityItemsTipsRef> CityItemsTips;

  void OpenItemsTips(int index);
  void CloseItemsTips(int index);

  void OnEnable() override;
  void OnTriggerExit(platform::Collider& other) override;
};
