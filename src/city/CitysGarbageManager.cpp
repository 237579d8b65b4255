/*
 * Searches the whole scene again whenever a tile is enabled, since its items change what the next
 * upgrade unlocks.
 */
#include "city/CitysGarbageManager.h"

#include "core/MainPanelController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void CitysGarbageManager::OnEnable() {
  Filtrate();
}

void CitysGarbageManager::Filtrate() {
  citysGarbageItems.clear();
  tempList.clear();
  gameObject().scene().ForEachObjectOfType<CitysGarbageItem>(
      [&](CitysGarbageItem* item) { tempList.emplace_back(*item); });
  const int next = MainPanelController::Instance().m_iGarbagelv() + 1;
  for (const auto& item : tempList) {
    // At garbage level 3 this keeps items of level 4 only.
    if (item->garbageLv == next) citysGarbageItems.push_back(item);
  }
}
