/*
 * Searches the scene whenever its object becomes active and sorts out the items that the next
 * garbage level unlocks.
 */
#include "city/CityGarbageManager.h"

#include "core/PlayerProgress.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void CityGarbageManager::OnEnable() {
  Filtrate();
}

void CityGarbageManager::Filtrate() {
  cityGarbageItems.clear();
  tempList.clear();
  gameObject().scene().ForEachObjectOfType<CityGarbageItem>(
      [&](CityGarbageItem* item) { tempList.emplace_back(*item); });
  const int next = PlayerProgress::Instance().GarbageLevel() + 1;
  for (const auto& item : tempList) {
    // Only an exact match counts: at garbage level 3, items of level 4 are listed.
    if (item->garbageLv == next) cityGarbageItems.push_back(item);
  }
}
