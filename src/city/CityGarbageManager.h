#pragma once

#include "city/CityGarbageItem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

// On every city tile: lists the items, on any tile, that the next garbage
// upgrade makes collectable, so that the purchase can show them.
class CityGarbageManager : public platform::Behaviour {
 public:
  // Storage recycled: a manager comes with every tile.
  platform::GameObject::List<platform::Ref<CityGarbageItem>> cityGarbageItems;
  platform::GameObject::List<platform::Ref<CityGarbageItem>> tempList;  // the last scene search

  // Rebuilds `cityGarbageItems` for the current garbage level.
  void Filtrate();

  void OnEnable() override;
};
