#pragma once

#include <vector>

#include "city/CitysGarbageItem.h"
#include "platform/scene/Behaviour.h"

// On every city tile: lists the items, on any tile, that the next garbage
// upgrade makes collectable, so that the purchase can show them.
class CitysGarbageManager : public platform::Behaviour {
 public:
  std::vector<platform::Ref<CitysGarbageItem>> citysGarbageItems;
  std::vector<platform::Ref<CitysGarbageItem>> tempList;  // the last scene search

  // Rebuilds `citysGarbageItems` for the current garbage level.
  void Filtrate();

  void OnEnable() override;
};
