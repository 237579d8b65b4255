/*
 * Owns the table models and creates them lazily. Each accessor is backed by its own unique_ptr,
 * and Created is the one place that fills it, so a new table needs both an accessor and a pointer.
 */
#pragma once

#include <memory>

#include "tables/TableModels.h"

// The registry of the eight tables the game reads. Each model is created, and
// so its file read, on the first access of its property only.
class LocalModelManager {
 public:
  static LocalModelManager& Instance();

  LevelUpCitySpeedModel_SpeedModel& LevelUpCitySpeedModel_Speed();
  LevelUpGarbageModel_GarbageModel& LevelUpGarbageModel_Garbage();
  LeevelBusUpgrades_StandsModel& LeevelBusUpgrades_Stands();
  LevelUpToolsModel_ToolPriceModel& LevelUpToolsModel_ToolPrice();
  LevelUpModel_LevelUpModel& LevelUpModel_LevelUp();
  LevelOfflineRewardModel_OfflineRewardModel& LevelOfflineRewardModel_OfflineReward();
  LeevelStreetlampUpgrades_DecorationModel& LeevelStreetlampUpgrades_Decoration();
  WorldPriceModel_PriceModel& WorldPriceModel_Price();

 private:
  template <class Model>
  static Model& Created(std::unique_ptr<Model>& model) {
    // A model whose file could not be read still counts as created, since the reading catches its
    // own exceptions. It is kept with the rows it got, possibly none, and the file is not tried
    // again.
    if (!model) model = std::make_unique<Model>();
    return *model;
  }

  // Null until the matching accessor is first called. Nothing resets these pointers, so a
  // reference handed out lasts as long as the registry.
  std::unique_ptr<LevelUpCitySpeedModel_SpeedModel> levelUpCitySpeedModel_Speed;
  std::unique_ptr<LevelUpGarbageModel_GarbageModel> levelUpGarbageModel_Garbage;
  std::unique_ptr<LeevelBusUpgrades_StandsModel> leevelBusUpgrades_Stands;
  std::unique_ptr<LevelUpToolsModel_ToolPriceModel> levelUpToolsModel_ToolPrice;
  std::unique_ptr<LevelUpModel_LevelUpModel> levelUpModel_LevelUp;
  std::unique_ptr<LevelOfflineRewardModel_OfflineRewardModel> levelOfflineRewardModel_OfflineReward;
  std::unique_ptr<LeevelStreetlampUpgrades_DecorationModel> leevelStreetlampUpgrades_Decoration;
  std::unique_ptr<WorldPriceModel_PriceModel> worldPriceModel_Price;
};
