/*
 * Copies the eight tables from the registry into typed maps in one pass. Init calls InitGameData,
 * which hands each model and its map to Fill, and Fill checks the keys while it copies. The maps
 * start empty, so Init has to run before they are read.
 */
#include "tables/DataController.h"

#include <string>

#include "platform/ClassWide.h"
#include "tables/LocalModelManager.h"
#include "tables/TableDataError.h"

namespace {
platform::ClassWideInstance<DataController> instance;

// Looks up every key from 1 to the table's row count; a key with no row is a
// data error that stops the filling here.
template <class Record>
void Fill(const TableModel<TableRow<Record>>& model, std::map<int, Record>& records) {
  // Asking for every key up to the row count also catches duplicates and strays: rows keyed 1, 2,
  // 2 give a count of 3, and key 3 is missing.
  const int count = static_cast<int>(model.GetAllBeans().size());
  for (int id = 1; id <= count; ++id) {
    const TableRow<Record>* row = model.GetBeanById(id);
    if (!row) {
      throw TableDataError("Table " + model.Filename() + " has " + std::to_string(count) +
                           " rows but no row with key " + std::to_string(id) +
                           ": its keys must be exactly 1 to " + std::to_string(count));
    }
    // Assigning to a Record keeps just the record's fields and drops the row's share of the file
    // bytes.
    records[id] = *row;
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
  Fill(registry.LevelUpModel_LevelUp(), LevelUpDataList);
  Fill(registry.LevelUpCitySpeedModel_Speed(), CitySpeedDataList);
  Fill(registry.LevelUpToolsModel_ToolPrice(), ToolsDataList);
  Fill(registry.LevelUpGarbageModel_Garbage(), GarbageDataList);
  Fill(registry.LevelOfflineRewardModel_OfflineReward(), OfflineRewardDataList);
  Fill(registry.LeevelBusUpgrades_Stands(), BusDataList);
  Fill(registry.LeevelStreetlampUpgrades_Decoration(), StreetlampDataList);
  Fill(registry.WorldPriceModel_Price(), WorldPriceDataList);
}
