#pragma once

#include <cstdint>

// Typed balance records, one per registered table, copied from its rows.

struct LevelUpData {
  std::int32_t LV = 0;
  std::int64_t LvExpectedReward = 0;
  std::int64_t LvRewardTimes = 0;
  std::int64_t LvExperience = 0;
};

struct CitySpeedData {
  std::int32_t Lv = 0;
  float CitySpeeds = 0;
  float LvPice = 0;
};

struct ToolPriceData {
  std::int32_t Lv = 0;
  float BasePrice = 0;
  float LvPice = 0;
};

struct GarbageData {
  std::int32_t Lv = 0;
  float BasePrice = 0;
  float LvPice = 0;
};

struct OfflineRewardData {
  std::int32_t Id = 0;
  float Timer = 0;
  float OfflineBaseReward = 0;
  float OfflineReward = 0;
};

struct BusData {
  std::int32_t Lv = 0;
  float LvPice = 0;
  float LvPSIncome = 0;
  float LvPSIncomePrice = 0;
};

struct StreetlampData {
  std::int32_t Lv = 0;
  float LvPice = 0;
  float LvPSIncome = 0;
  float LvPSIncomePrice = 0;
};
