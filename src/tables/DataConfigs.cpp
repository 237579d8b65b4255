/*
 * Serves single table rows on demand as plain records. Each LoadFile picks a model from the
 * registry, and the shared Converted template looks up the key and runs the class's own converter
 * on the row it finds. The converters copy field by field, so a result doesn't depend on the
 * model's memory and carries none of the file bytes that the rows share. The first request for a
 * table can also trigger its file read, because the registry creates models lazily.
 */
#include "tables/DataConfigs.h"

#include "tables/LocalModelManager.h"

namespace {
// The return type is worked out from the converter applied to a row, so one template serves
// different record types. The front() call sits inside decltype and is never executed, so an empty
// table does no harm here.
template <class Model, class Convert>
auto Converted(const Model& model, int id, Convert convert)
    -> std::optional<decltype(convert(model.GetAllBeans().front()))> {
  const auto* row = model.GetBeanById(id);
  // With keys 1 to 20, an id of 0 or 21 ends here, and the converter never has to handle a missing
  // row.
  if (!row) return std::nullopt;
  return convert(*row);
}

LocalModelManager& Registry() {
  return LocalModelManager::Instance();
}
}  // namespace

std::optional<LevelUpData> LevelUpDataConfig::LoadFile(int id) {
  return Converted(Registry().LevelUpModel_LevelUp(), id, GetLevelUpData);
}

LevelUpData LevelUpDataConfig::GetLevelUpData(const LevelUpModel_LevelUp& levelUpConfig) {
  LevelUpData data;
  data.LV = levelUpConfig.Lv;
  data.LvExpectedReward = levelUpConfig.LvExpectedReward;
  data.LvRewardTimes = levelUpConfig.LvRewardTimes;
  data.LvExperience = levelUpConfig.LvExperience;
  return data;
}

std::optional<CitySpeedData> CarSpeedDataConfig::LoadFile(int id) {
  return Converted(Registry().LevelUpCitySpeedModel_Speed(), id, GetRazorsUpData);
}

CitySpeedData CarSpeedDataConfig::GetRazorsUpData(
    const LevelUpCitySpeedModel_Speed& levelUpConfig) {
  CitySpeedData data;
  data.Lv = levelUpConfig.Lv;
  data.CitySpeeds = levelUpConfig.CitySpeed;
  data.LvPice = levelUpConfig.LvPice;
  return data;
}

std::optional<ToolPriceData> PriceDataConfig::LoadFile(int id) {
  return Converted(Registry().LevelUpToolsModel_ToolPrice(), id, GetRazorsUpData);
}

ToolPriceData PriceDataConfig::GetRazorsUpData(const LevelUpToolsModel_ToolPrice& levelUpConfig) {
  ToolPriceData data;
  data.Lv = levelUpConfig.Lv;
  data.BasePrice = levelUpConfig.BasePrice;
  data.LvPice = levelUpConfig.LvPice;
  return data;
}

std::optional<GarbageData> GarbageDataConfig::LoadFile(int id) {
  return Converted(Registry().LevelUpGarbageModel_Garbage(), id, GetRazorsUpData);
}

GarbageData GarbageDataConfig::GetRazorsUpData(const LevelUpGarbageModel_Garbage& levelUpConfig) {
  GarbageData data;
  data.Lv = levelUpConfig.Lv;
  data.BasePrice = levelUpConfig.BasePricex;
  data.LvPice = levelUpConfig.LvPice;
  return data;
}

std::optional<OfflineRewardData> OfflineRewardConfig::LoadFile(int id) {
  return Converted(Registry().LevelOfflineRewardModel_OfflineReward(), id, GetLevelUpData);
}

OfflineRewardData OfflineRewardConfig::GetLevelUpData(
    const LevelOfflineRewardModel_OfflineReward& offlineRewardConfig) {
  OfflineRewardData data;
  data.Id = offlineRewardConfig.Id;
  data.Timer = offlineRewardConfig.Timer;
  data.OfflineBaseReward = offlineRewardConfig.OfflineBaseReward;
  data.OfflineReward = offlineRewardConfig.OfflineReward;
  return data;
}

std::optional<BusData> BusDataConfig::LoadFile(int id) {
  return Converted(Registry().LeevelBusUpgrades_Stands(), id, GetVenueUpData);
}

BusData BusDataConfig::GetVenueUpData(const LeevelBusUpgrades_Stands& levelUpConfig) {
  BusData data;
  data.Lv = levelUpConfig.Lv;
  data.LvPice = levelUpConfig.LvPice;
  // This is the interval between incomes, bounded in the record to 0.5 to 86400 seconds, so a
  // smaller value pays more often. The amount paid is in LvPSIncomePrice.
  data.LvPSIncome = levelUpConfig.LvPSIncome;
  data.LvPSIncomePrice = levelUpConfig.LvPSIncomePrice;
  return data;
}

std::optional<StreetlampData> StreetlampDataConfig::LoadFile(int id) {
  return Converted(Registry().LeevelStreetlampUpgrades_Decoration(), id, GetRazorsUpData);
}

StreetlampData StreetlampDataConfig::GetRazorsUpData(
    const LeevelStreetlampUpgrades_Decoration& levelUpConfig) {
  StreetlampData data;
  data.Lv = levelUpConfig.Lv;
  data.LvPice = levelUpConfig.LvPice;
  // Named like the bus fields but different in meaning: this is the bonus to the city speed, and
  // LvPSIncomePrice is the percent it is shown as.
  data.LvPSIncome = levelUpConfig.LvPSIncome;
  data.LvPSIncomePrice = levelUpConfig.LvPSIncomePrice;
  return data;
}
