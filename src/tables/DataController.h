#pragma once

#include <map>

#include "tables/Records.h"
#include "tables/TableDataError.h"

// The eight balance tables as typed maps keyed by level (or row id), filled
// once at start-up and unchanged afterwards. Indexing a key a map lacks (with
// `at`) fails the operation in progress.
class DataController {
 public:
  static DataController& Instance();

  // Fills the maps. A registered table whose keys are not exactly 1 to N
  // throws TableDataError naming the table and the missing key; the maps
  // filled before it stay.
  void Init();

  std::map<int, LevelUpData> LevelUpDataList;
  std::map<int, CitySpeedData> CitySpeedDataList;
  std::map<int, ToolPriceData> ToolsDataList;
  std::map<int, GarbageData> GarbageDataList;
  std::map<int, OfflineRewardData> OfflineRewardDataList;
  std::map<int, BusData> BusDataList;
  std::map<int, StreetlampData> StreetlampDataList;
  std::map<int, WorldPriceData> WorldPriceDataList;

 private:
  void InitGameData();
};
