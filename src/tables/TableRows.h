/*
 * Ties each table record to a TableRow alias and defines the records that no game code reads. A
 * record describes its own table: a FileName, a LevelsReached count and a Columns() tuple pairing
 * each column name with a member pointer. SchemaOf in TableSchemas.h walks that tuple to fill a
 * TableSchema, so the order of the tuple, not of the members, sets the storage order, and its
 * first entry becomes the key. A record added here is unknown to lookups and checks until
 * AllTableSchemas lists it too.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "tables/Records.h"
#include "tables/TableColumns.h"

// The rows of every table, named as their files.

using LevelUpModel_LevelUp = TableRow<LevelUpData>;
using LevelUpCitySpeedModel_Speed = TableRow<CitySpeedData>;
using LevelUpToolsModel_ToolPrice = TableRow<ToolPriceData>;
using LevelUpGarbageModel_Garbage = TableRow<GarbageData>;
using LevelOfflineRewardModel_OfflineReward = TableRow<OfflineRewardData>;
using LeevelBusUpgrades_Stands = TableRow<BusData>;
using LeevelStreetlampUpgrades_Decoration = TableRow<StreetlampData>;
using WorldPriceModel_Price = TableRow<WorldPriceData>;

// The tables below are declared and have models but are never read by the game.

struct CarModel_CarData {
  // The key. TableChecker takes the first column out of the Cell variant as std::int32_t, so once
  // a table is checked a float in this place would throw std::bad_variant_access.
  std::int32_t Lv = 0;
  float CarSpeed = 0;
  float GradeIncomePlus = 0;

  // FindTableSchema compares this name whole, and the table tool adds .csv or .bytes to it, so a
  // rename here needs the files renamed as well.
  static constexpr const char* FileName = "CarModel_Car";
  // Zero turns off the row count check, because CheckKeys complains when the count is below this
  // number and no count is below 0.
  static constexpr int LevelsReached = 0;
  // Entry order is file order. CheckHeader compares names one by one, so the CSV must begin with
  // Lv,CarSpeed,GradeIncomePlus; moving an entry invalidates existing files even when the members
  // stay put.
  static constexpr auto Columns() {
    return std::tuple{Column("Lv", &CarModel_CarData::Lv),
                      Column("CarSpeed", &CarModel_CarData::CarSpeed),
                      Column("GradeIncomePlus", &CarModel_CarData::GradeIncomePlus)};
  }
};
using CarModel_Car = TableRow<CarModel_CarData>;

struct LeevelDecorationUpgrades_DecorationData {
  std::int32_t Lv = 0;
  float LvPice = 0;

  static constexpr const char* FileName = "LeevelDecorationUpgrades_Decoration";
  static constexpr int LevelsReached = 0;
  static constexpr auto Columns() {
    // The quoted names are the header texts a CSV must carry letter for letter. Respelling
    // "LvPice" here makes CheckHeader refuse CSVs already written, whereas renaming the member
    // alone leaves the files valid.
    return std::tuple{Column("Lv", &LeevelDecorationUpgrades_DecorationData::Lv),
                      Column("LvPice", &LeevelDecorationUpgrades_DecorationData::LvPice)};
  }
};
using LeevelDecorationUpgrades_Decoration = TableRow<LeevelDecorationUpgrades_DecorationData>;

// The columns equal those of the decoration record, but FileName belongs to the type, so one
// shared struct could not stand for two tables.
struct LeevelSpectatorUpgrades_SpectatorData {
  std::int32_t Lv = 0;
  float LvPice = 0;

  static constexpr const char* FileName = "LeevelSpectatorUpgrades_Spectator";
  static constexpr int LevelsReached = 0;
  static constexpr auto Columns() {
    return std::tuple{Column("Lv", &LeevelSpectatorUpgrades_SpectatorData::Lv),
                      Column("LvPice", &LeevelSpectatorUpgrades_SpectatorData::LvPice)};
  }
};
using LeevelSpectatorUpgrades_Spectator = TableRow<LeevelSpectatorUpgrades_SpectatorData>;

struct LeevelVenueUpgrades_StandsData {
  std::int32_t Lv = 0;
  float LvPice = 0;

  static constexpr const char* FileName = "LeevelVenueUpgrades_Stands";
  static constexpr int LevelsReached = 0;
  static constexpr auto Columns() {
    return std::tuple{Column("Lv", &LeevelVenueUpgrades_StandsData::Lv),
                      Column("LvPice", &LeevelVenueUpgrades_StandsData::LvPice)};
  }
};
using LeevelVenueUpgrades_Stands = TableRow<LeevelVenueUpgrades_StandsData>;

struct LevelUpCarModel_CarData {
  std::int32_t Lv = 0;
  float LvPice = 0;

  static constexpr const char* FileName = "LevelUpCarModel_Car";
  static constexpr int LevelsReached = 0;
  static constexpr auto Columns() {
    return std::tuple{Column("Lv", &LevelUpCarModel_CarData::Lv),
                      Column("LvPice", &LevelUpCarModel_CarData::LvPice)};
  }
};
using LevelUpCarModel_Car = TableRow<LevelUpCarModel_CarData>;

struct LevelUpCarSpeedModel_SpeedData {
  std::int32_t Lv = 0;
  float CarSpeed = 0;
  float LvPice = 0;

  static constexpr const char* FileName = "LevelUpCarSpeedModel_Speed";
  static constexpr int LevelsReached = 0;
  // CarSpeed and LvPice are both floats, so swapping their entries would still decode an older
  // .bytes file without an error, with speed and price exchanged.
  static constexpr auto Columns() {
    return std::tuple{Column("Lv", &LevelUpCarSpeedModel_SpeedData::Lv),
                      Column("CarSpeed", &LevelUpCarSpeedModel_SpeedData::CarSpeed),
                      Column("LvPice", &LevelUpCarSpeedModel_SpeedData::LvPice)};
  }
};
using LevelUpCarSpeedModel_Speed = TableRow<LevelUpCarSpeedModel_SpeedData>;

struct LevelUpPriceModel_PriceData {
  std::int32_t Lv = 0;
  float BasePrice = 0;
  float LvPice = 0;

  static constexpr const char* FileName = "LevelUpPriceModel_Price";
  static constexpr int LevelsReached = 0;
  static constexpr auto Columns() {
    return std::tuple{Column("Lv", &LevelUpPriceModel_PriceData::Lv),
                      Column("BasePrice", &LevelUpPriceModel_PriceData::BasePrice),
                      Column("LvPice", &LevelUpPriceModel_PriceData::LvPice)};
  }
};
using LevelUpPriceModel_Price = TableRow<LevelUpPriceModel_PriceData>;

// Column for column the same as LevelUpCarSpeedModel_SpeedData; FileName alone tells the two
// tables apart, so a file stored under the wrong name would still decode.
struct LevelUpSpeedModel_SpeedData {
  std::int32_t Lv = 0;
  float CarSpeed = 0;
  float LvPice = 0;

  static constexpr const char* FileName = "LevelUpSpeedModel_Speed";
  static constexpr int LevelsReached = 0;
  static constexpr auto Columns() {
    return std::tuple{Column("Lv", &LevelUpSpeedModel_SpeedData::Lv),
                      Column("CarSpeed", &LevelUpSpeedModel_SpeedData::CarSpeed),
                      Column("LvPice", &LevelUpSpeedModel_SpeedData::LvPice)};
  }
};
using LevelUpSpeedModel_Speed = TableRow<LevelUpSpeedModel_SpeedData>;

struct RazorsModel_RazorsData {
  std::int32_t Lv = 0;
  float RazorSpeed = 0;
  float RazorRollSpeed = 0;
  float GradeIncomePlus = 0;
  // The four prices are whole numbers: ParseCell takes "250" for an int column but refuses "2.5",
  // which the float columns above accept.
  std::int32_t RazorOnePrice = 0;
  std::int32_t RazorTwoPrice = 0;
  std::int32_t RazorThreePrice = 0;
  std::int32_t RazorFourPrice = 0;

  static constexpr const char* FileName = "RazorsModel_Razors";
  static constexpr int LevelsReached = 0;
  static constexpr auto Columns() {
    return std::tuple{Column("Lv", &RazorsModel_RazorsData::Lv),
                      Column("RazorSpeed", &RazorsModel_RazorsData::RazorSpeed),
                      Column("RazorRollSpeed", &RazorsModel_RazorsData::RazorRollSpeed),
                      Column("GradeIncomePlus", &RazorsModel_RazorsData::GradeIncomePlus),
                      Column("RazorOnePrice", &RazorsModel_RazorsData::RazorOnePrice),
                      Column("RazorTwoPrice", &RazorsModel_RazorsData::RazorTwoPrice),
                      Column("RazorThreePrice", &RazorsModel_RazorsData::RazorThreePrice),
                      Column("RazorFourPrice", &RazorsModel_RazorsData::RazorFourPrice)};
  }
};
using RazorsModel_Razors = TableRow<RazorsModel_RazorsData>;
