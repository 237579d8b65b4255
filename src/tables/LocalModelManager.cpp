/*
 * Hands out the table models through one registry object. Each accessor passes its own member
 * pointer to Created, which builds the model if the pointer is null and returns a reference to it.
 * The registry keeps ownership, so callers must not delete a model.
 */
#include "tables/LocalModelManager.h"

#include "platform/ClassWide.h"

namespace {
platform::ClassWideInstance<LocalModelManager> instance;
}

LocalModelManager& LocalModelManager::Instance() {
  return instance.get();
}

// The first call includes reading the whole table file; later calls cost a null check.
LevelUpCitySpeedModel_SpeedModel& LocalModelManager::LevelUpCitySpeedModel_Speed() {
  return Created(levelUpCitySpeedModel_Speed);
}

LevelUpGarbageModel_GarbageModel& LocalModelManager::LevelUpGarbageModel_Garbage() {
  return Created(levelUpGarbageModel_Garbage);
}

LeevelBusUpgrades_StandsModel& LocalModelManager::LeevelBusUpgrades_Stands() {
  return Created(leevelBusUpgrades_Stands);
}

LevelUpToolsModel_ToolPriceModel& LocalModelManager::LevelUpToolsModel_ToolPrice() {
  return Created(levelUpToolsModel_ToolPrice);
}

LevelUpModel_LevelUpModel& LocalModelManager::LevelUpModel_LevelUp() {
  return Created(levelUpModel_LevelUp);
}

LevelOfflineRewardModel_OfflineRewardModel&
LocalModelManager::LevelOfflineRewardModel_OfflineReward() {
  return Created(levelOfflineRewardModel_OfflineReward);
}

LeevelStreetlampUpgrades_DecorationModel& LocalModelManager::LeevelStreetlampUpgrades_Decoration() {
  return Created(leevelStreetlampUpgrades_Decoration);
}

WorldPriceModel_PriceModel& LocalModelManager::WorldPriceModel_Price() {
  return Created(worldPriceModel_Price);
}
