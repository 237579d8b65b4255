/*
 * Looks up one row at a time and hands it back as a record the caller owns. The classes hold no
 * state: the static LoadFile finds the row through the registry and passes it to the static
 * converter beside it, which can also be called directly on a row already in hand.
 */
#pragma once

#include <optional>

#include "tables/Records.h"
#include "tables/TableRows.h"

// One converter per registered table: LoadFile asks the registry's model for
// the row with a key (nothing when there is none) and copies it into a record.

class LevelUpDataConfig {
 public:
  static std::optional<LevelUpData> LoadFile(int id);
  static LevelUpData GetLevelUpData(const LevelUpModel_LevelUp& levelUpConfig);
};

class CarSpeedDataConfig {
 public:
  static std::optional<CitySpeedData> LoadFile(int id);
  static CitySpeedData GetRazorsUpData(const LevelUpCitySpeedModel_Speed& levelUpConfig);
};

class PriceDataConfig {
 public:
  static std::optional<ToolPriceData> LoadFile(int id);
  static ToolPriceData GetRazorsUpData(const LevelUpToolsModel_ToolPrice& levelUpConfig);
};

class GarbageDataConfig {
 public:
  static std::optional<GarbageData> LoadFile(int id);
  static GarbageData GetRazorsUpData(const LevelUpGarbageModel_Garbage& levelUpConfig);
};

// Rows are found by their Id, not by the time away, so a caller who has a duration must first work
// out which row's Timer applies.
class OfflineRewardConfig {
 public:
  static std::optional<OfflineRewardData> LoadFile(int id);
  static OfflineRewardData GetLevelUpData(
      const LevelOfflineRewardModel_OfflineReward& offlineRewardConfig);
};

class BusDataConfig {
 public:
  static std::optional<BusData> LoadFile(int id);
  static BusData GetVenueUpData(const LeevelBusUpgrades_Stands& levelUpConfig);
};

class StreetlampDataConfig {
 public:
  static std::optional<StreetlampData> LoadFile(int id);
  static StreetlampData GetRazorsUpData(const LeevelStreetlampUpgrades_Decoration& levelUpConfig);
};
