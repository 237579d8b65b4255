#pragma once

#include <cstdint>
#include <tuple>

#include "tables/GameLimits.h"
#include "tables/TableColumns.h"

// The tables the game reads, each declared once: the record the game keeps of
// a row, the table file and column each field comes from, and what the game
// needs of the values. The reader, the table tool and its check all follow
// these declarations; a new column is one field and one entry in Columns().

// The player level and the experience and rewards of its level-up.
struct LevelUpData {
  std::int32_t LV = 0;
  // Wider than the int32 column of the same name in LevelUpModel_LevelUp.
  std::int64_t LvExpectedReward = 0;
  std::int64_t LvRewardTimes = 0;
  std::int64_t LvExperience = 0;

  static constexpr const char* FileName = "LevelUpModel_LevelUp";
  static constexpr int LevelsReached = GameLimits::kTopPlayerLevel;
  static constexpr auto Columns() {
    return std::tuple{
        Column("Lv", &LevelUpData::LV),
        Column("LvExpectedReward", &LevelUpData::LvExpectedReward).Above(0).NotFalling(),
        Column("LvRewardTimes", &LevelUpData::LvRewardTimes).Above(0).NotFalling(),
        Column("LvExperience", &LevelUpData::LvExperience).Above(0)};
  }
};

// The speed upgrade: city speed and the price of the next level.
struct CitySpeedData {
  std::int32_t Lv = 0;
  float CitySpeeds = 0;
  float LvPice = 0;

  static constexpr const char* FileName = "LevelUpCitySpeedModel_Speed";
  static constexpr int LevelsReached = GameLimits::kTopUpgradeLevel;
  static constexpr auto Columns() {
    return std::tuple{
        Column("Lv", &CitySpeedData::Lv),
        Column("CitySpeed", &CitySpeedData::CitySpeeds).Above(0).AtMost(GameLimits::kTopCitySpeed),
        Column("LvPice", &CitySpeedData::LvPice).Above(0).AtMost(GameLimits::kTopPrice)};
  }
};

// The tools upgrade: coins per item and the price of the next level.
struct ToolPriceData {
  std::int32_t Lv = 0;
  float BasePrice = 0;
  float LvPice = 0;

  static constexpr const char* FileName = "LevelUpToolsModel_ToolPrice";
  static constexpr int LevelsReached = GameLimits::kTopUpgradeLevel;
  static constexpr auto Columns() {
    return std::tuple{
        Column("Lv", &ToolPriceData::Lv),
        Column("BasePrice", &ToolPriceData::BasePrice).Above(0).AtMost(GameLimits::kTopPrice),
        Column("LvPice", &ToolPriceData::LvPice).Above(0).AtMost(GameLimits::kTopPrice)};
  }
};

// The garbage upgrade: the price of the next level.
struct GarbageData {
  std::int32_t Lv = 0;
  float BasePrice = 0;
  float LvPice = 0;

  static constexpr const char* FileName = "LevelUpGarbageModel_Garbage";
  static constexpr int LevelsReached = GameLimits::kTopUpgradeLevel;
  static constexpr auto Columns() {
    return std::tuple{
        Column("Lv", &GarbageData::Lv),
        Column("BasePricex", &GarbageData::BasePrice).AtMost(GameLimits::kTopPrice),
        Column("LvPice", &GarbageData::LvPice).Above(0).AtMost(GameLimits::kTopPrice)};
  }
};

// Offline earnings by time away, in ascending Timer.
struct OfflineRewardData {
  std::int32_t Id = 0;
  float Timer = 0;
  float OfflineBaseReward = 0;
  float OfflineReward = 0;

  static constexpr const char* FileName = "LevelOfflineRewardModel_OfflineReward";
  static constexpr int LevelsReached = 0;
  static constexpr auto Columns() {
    return std::tuple{Column("Id", &OfflineRewardData::Id),
                      Column("Timer", &OfflineRewardData::Timer)
                          .Above(0)
                          .AtMost(GameLimits::kLongestAway)
                          .Rising(),
                      Column("OfflineBaseReward", &OfflineRewardData::OfflineBaseReward)
                          .Above(0)
                          .AtMost(GameLimits::kTopPrice),
                      Column("OfflineReward", &OfflineRewardData::OfflineReward)
                          .Above(0)
                          .AtMost(GameLimits::kTopPrice)};
  }
};

// The bus decoration: price, income interval and income.
struct BusData {
  std::int32_t Lv = 0;
  float LvPice = 0;
  float LvPSIncome = 0;
  float LvPSIncomePrice = 0;

  static constexpr const char* FileName = "LeevelBusUpgrades_Stands";
  static constexpr int LevelsReached = GameLimits::kTopDecorationLevel;
  static constexpr auto Columns() {
    return std::tuple{Column("Lv", &BusData::Lv),
                      Column("LvPice", &BusData::LvPice).Above(0).AtMost(GameLimits::kTopPrice),
                      Column("LvPSIncome", &BusData::LvPSIncome)
                          .Above(0)
                          .AtLeast(GameLimits::kShortestIncomeInterval)
                          .AtMost(GameLimits::kLongestIncomeInterval),
                      Column("LvPSIncomePrice", &BusData::LvPSIncomePrice)
                          .Above(0)
                          .AtMost(GameLimits::kTopPrice)};
  }
};

// The streetlamp decoration: price, scroll bonus and its percent.
struct StreetlampData {
  std::int32_t Lv = 0;
  float LvPice = 0;
  float LvPSIncome = 0;
  float LvPSIncomePrice = 0;

  static constexpr const char* FileName = "LeevelStreetlampUpgrades_Decoration";
  static constexpr int LevelsReached = GameLimits::kTopDecorationLevel;
  static constexpr auto Columns() {
    return std::tuple{
        Column("Lv", &StreetlampData::Lv),
        Column("LvPice", &StreetlampData::LvPice).Above(0).AtMost(GameLimits::kTopPrice),
        Column("LvPSIncome", &StreetlampData::LvPSIncome)
            .AtLeast(0)
            .AtMost(GameLimits::kTopScrollBonus),
        Column("LvPSIncomePrice", &StreetlampData::LvPSIncomePrice)
            .AtLeast(0)
            .AtMost(GameLimits::kTopBonusPercent)};
  }
};

// Each world's own price curve: the multiple of the shared upgrade price from
// this level that World_2 to World_4 pay (World_1 pays the shared prices). A
// decoration at level L is priced with the multiple of level 4L.
struct WorldPriceData {
  std::int32_t Lv = 0;
  float World_2 = 0;
  float World_3 = 0;
  float World_4 = 0;

  static constexpr const char* FileName = "WorldPriceModel_Price";
  static constexpr int LevelsReached = GameLimits::kTopUpgradeLevel;
  static constexpr auto Columns() {
    return std::tuple{
        Column("Lv", &WorldPriceData::Lv),
        Column("World_2", &WorldPriceData::World_2).Above(0).AtMost(GameLimits::kTopPriceMultiple),
        Column("World_3", &WorldPriceData::World_3).Above(0).AtMost(GameLimits::kTopPriceMultiple),
        Column("World_4", &WorldPriceData::World_4).Above(0).AtMost(GameLimits::kTopPriceMultiple)};
  }
};
