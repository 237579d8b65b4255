#include "tables/DataController.h"

#include <optional>
#include <string>

#include "platform/ClassWide.h"
#include "tables/DataConfigs.h"
#include "tables/LocalModelManager.h"
#include "tables/TableDataError.h"

namespace {
platform::ClassWideInstance<DataController> instance;

// Looks up every key from 1 to the table's row count; a key with no row is a
// data error that stops the filling here.
template <class Model, class Record>
void Fill(const Model& model, std::optional<Record> (*loadFile)(int),
          std::int32_t Record::*keyField, std::map<int, Record>& records) {
  const int count = static_cast<int>(model.GetAllBeans().size());
  for (int id = 1; id <= count; ++id) {
    const std::optional<Record> record = loadFile(id);
    if (!record) {
      throw TableDataError("Table " + model.Filename() + " has " + std::to_string(count) +
                           " rows but no row with key " + std::to_string(id) +
                           ": its keys must be exactly 1 to " + std::to_string(count));
    }
    records[(*record).*keyField] = *record;
  }
}
}  // namespace

DataController& DataController::Instance() {
  return instance.get();
}

void DataController::Init() {
  InitGameData();
}

void DataController::InitGameData() {
  LocalModelManager& registry = LocalModelManager::Instance();
  Fill(registry.LevelUpModel_LevelUp(), &LevelUpDataConfig::LoadFile, &LevelUpData::LV,
       LevelUpDataList);
  Fill(registry.LevelUpCitySpeedModel_Speed(), &CarSpeedDataConfig::LoadFile, &CitySpeedData::Lv,
       CitySpeedDataList);
  Fill(registry.LevelUpToolsModel_ToolPrice(), &PriceDataConfig::LoadFile, &ToolPriceData::Lv,
       ToolsDataList);
  Fill(registry.LevelUpGarbageModel_Garbage(), &GarbageDataConfig::LoadFile, &GarbageData::Lv,
       GarbageDataList);
  Fill(registry.LevelOfflineRewardModel_OfflineReward(), &OfflineRewardConfig::LoadFile,
       &OfflineRewardData::Id, OfflineRewardDataList);
  Fill(registry.LeevelBusUpgrades_Stands(), &BusDataConfig::LoadFile, &BusData::Lv, BusDataList);
  Fill(registry.LeevelStreetlampUpgrades_Decoration(), &StreetlampDataConfig::LoadFile,
       &StreetlampData::Lv, StreetlampDataList);
}
