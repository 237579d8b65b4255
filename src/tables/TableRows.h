/*
 * Describes the stored layout of each table: Columns() pairs every field with its name, and
 * TableRow reads the fields in that order. The same list feeds the table tool's schemas, so a
 * change to it alters both what the game reads and what the tool writes, and compiled files have
 * to be rebuilt to match. A field's name is also its column's name, because TABLE_COLUMN turns it
 * into text, so a rename reaches the schema and the check rules that look columns up by name.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "tables/TableColumns.h"

// The rows of every table. Each row type is named as its file and lists its
// columns once, in storage order, key first.

// The player level and the experience and rewards of its level-up.
class LevelUpModel_LevelUp : public TableRow<LevelUpModel_LevelUp> {
 public:
  // Joins the model, the schema and the tool: a CSV is matched to its schema when its stem equals
  // this text, and the check rules repeat it as a literal.
  static constexpr const char* FileName = "LevelUpModel_LevelUp";

  std::int32_t Lv = 0;
  // This column and the two after it must be above zero in every row to pass the table check.
  std::int32_t LvExpectedReward = 0;
  std::int32_t LvRewardTimes = 0;
  std::int32_t LvExperience = 0;

  static constexpr auto Columns() {
    // A tuple keeps the field type of each element, which is how the int or the float read is
    // chosen at compile time.
    return std::tuple{TABLE_COLUMN(Lv), TABLE_COLUMN(LvExpectedReward), TABLE_COLUMN(LvRewardTimes),
                      TABLE_COLUMN(LvExperience)};
  }
};

// The speed upgrade: city speed and the price of the next level.
class LevelUpCitySpeedModel_Speed : public TableRow<LevelUpCitySpeedModel_Speed> {
 public:
  static constexpr const char* FileName = "LevelUpCitySpeedModel_Speed";

  std::int32_t Lv = 0;
  float CitySpeed = 0;
  // The spelling counts: the check rules ask for "LvPice" by this text, and ColumnIndex throws
  // when no column has it.
  float LvPice = 0;

  static constexpr auto Columns() {
    return std::tuple{TABLE_COLUMN(Lv), TABLE_COLUMN(CitySpeed), TABLE_COLUMN(LvPice)};
  }
};

// The tools upgrade: coins per item and the price of the next level.
class LevelUpToolsModel_ToolPrice : public TableRow<LevelUpToolsModel_ToolPrice> {
 public:
  static constexpr const char* FileName = "LevelUpToolsModel_ToolPrice";

  std::int32_t Lv = 0;
  // Must be above zero in every row, as must LvPice.
  float BasePrice = 0;
  float LvPice = 0;

  static constexpr auto Columns() {
    return std::tuple{TABLE_COLUMN(Lv), TABLE_COLUMN(BasePrice), TABLE_COLUMN(LvPice)};
  }
};

// The garbage upgrade: the price of the next level.
class LevelUpGarbageModel_Garbage : public TableRow<LevelUpGarbageModel_Garbage> {
 public:
  static constexpr const char* FileName = "LevelUpGarbageModel_Garbage";

  std::int32_t Lv = 0;
  // The check asks only that this be finite, since the rule for this table lists LvPice alone as
  // positive.
  float BasePricex = 0;
  float LvPice = 0;

  static constexpr auto Columns() {
    return std::tuple{TABLE_COLUMN(Lv), TABLE_COLUMN(BasePricex), TABLE_COLUMN(LvPice)};
  }
};

// Offline earnings by time away, in ascending Timer.
class LevelOfflineRewardModel_OfflineReward
    : public TableRow<LevelOfflineRewardModel_OfflineReward> {
 public:
  static constexpr const char* FileName = "LevelOfflineRewardModel_OfflineReward";

  // The key is Id here and not Lv. Any number of rows will do, but the ids still have to run from
  // 1 to that number without a gap.
  std::int32_t Id = 0;
  // Has to rise strictly from one Id to the next: with 10, 20, 20 for ids 1 to 3, the third row is
  // reported, as equal is not rising.
  float Timer = 0;
  float OfflineBaseReward = 0;
  float OfflineReward = 0;

  static constexpr auto Columns() {
    return std::tuple{TABLE_COLUMN(Id), TABLE_COLUMN(Timer), TABLE_COLUMN(OfflineBaseReward),
                      TABLE_COLUMN(OfflineReward)};
  }
};

// The bus decoration: price, income interval and income.
class LeevelBusUpgrades_Stands : public TableRow<LeevelBusUpgrades_Stands> {
 public:
  static constexpr const char* FileName = "LeevelBusUpgrades_Stands";

  std::int32_t Lv = 0;
  float LvPice = 0;
  // Has to be above zero for the bus, as do the columns on either side of it.
  float LvPSIncome = 0;
  float LvPSIncomePrice = 0;

  static constexpr auto Columns() {
    return std::tuple{TABLE_COLUMN(Lv), TABLE_COLUMN(LvPice), TABLE_COLUMN(LvPSIncome),
                      TABLE_COLUMN(LvPSIncomePrice)};
  }
};

// The streetlamp decoration: price, scroll bonus and its percent.
class LeevelStreetlampUpgrades_Decoration : public TableRow<LeevelStreetlampUpgrades_Decoration> {
 public:
  static constexpr const char* FileName = "LeevelStreetlampUpgrades_Decoration";

  std::int32_t Lv = 0;
  float LvPice = 0;
  // Unlike in the bus table, zero passes the check in this column and the next; they only have to
  // be finite.
  float LvPSIncome = 0;
  float LvPSIncomePrice = 0;

  static constexpr auto Columns() {
    return std::tuple{TABLE_COLUMN(Lv), TABLE_COLUMN(LvPice), TABLE_COLUMN(LvPSIncome),
                      TABLE_COLUMN(LvPSIncomePrice)};
  }
};

// The tables below have models but are never read by the game.

class CarModel_Car : public TableRow<CarModel_Car> {
 public:
  // No check rule has this name, so CheckTableRows reports nothing for its rows, but the tool
  // still needs the schema to compile a CSV of this name.
  static constexpr const char* FileName = "CarModel_Car";

  std::int32_t Lv = 0;
  float CarSpeed = 0;
  float GradeIncomePlus = 0;

  static constexpr auto Columns() {
    return std::tuple{TABLE_COLUMN(Lv), TABLE_COLUMN(CarSpeed), TABLE_COLUMN(GradeIncomePlus)};
  }
};

class LeevelDecorationUpgrades_Decoration : public TableRow<LeevelDecorationUpgrades_Decoration> {
 public:
  // FindTableSchema compares the whole name, so a CSV has to be spelled "Leevel" too.
  static constexpr const char* FileName = "LeevelDecorationUpgrades_Decoration";

  std::int32_t Lv = 0;
  float LvPice = 0;

  static constexpr auto Columns() { return std::tuple{TABLE_COLUMN(Lv), TABLE_COLUMN(LvPice)}; }
};

class LeevelSpectatorUpgrades_Spectator : public TableRow<LeevelSpectatorUpgrades_Spectator> {
 public:
  static constexpr const char* FileName = "LeevelSpectatorUpgrades_Spectator";

  std::int32_t Lv = 0;
  float LvPice = 0;

  static constexpr auto Columns() { return std::tuple{TABLE_COLUMN(Lv), TABLE_COLUMN(LvPice)}; }
};

class LeevelVenueUpgrades_Stands : public TableRow<LeevelVenueUpgrades_Stands> {
 public:
  // The venue, decoration, spectator and LevelUpCarModel_Car tables have the same two columns, yet
  // each needs a class of its own because FileName belongs to the type.
  static constexpr const char* FileName = "LeevelVenueUpgrades_Stands";

  std::int32_t Lv = 0;
  float LvPice = 0;

  static constexpr auto Columns() { return std::tuple{TABLE_COLUMN(Lv), TABLE_COLUMN(LvPice)}; }
};

class LevelUpCarModel_Car : public TableRow<LevelUpCarModel_Car> {
 public:
  static constexpr const char* FileName = "LevelUpCarModel_Car";

  std::int32_t Lv = 0;
  float LvPice = 0;

  static constexpr auto Columns() { return std::tuple{TABLE_COLUMN(Lv), TABLE_COLUMN(LvPice)}; }
};

class LevelUpCarSpeedModel_Speed : public TableRow<LevelUpCarSpeedModel_Speed> {
 public:
  static constexpr const char* FileName = "LevelUpCarSpeedModel_Speed";

  std::int32_t Lv = 0;
  float CarSpeed = 0;
  float LvPice = 0;

  static constexpr auto Columns() {
    return std::tuple{TABLE_COLUMN(Lv), TABLE_COLUMN(CarSpeed), TABLE_COLUMN(LvPice)};
  }
};

class LevelUpPriceModel_Price : public TableRow<LevelUpPriceModel_Price> {
 public:
  static constexpr const char* FileName = "LevelUpPriceModel_Price";

  std::int32_t Lv = 0;
  float BasePrice = 0;
  float LvPice = 0;

  static constexpr auto Columns() {
    return std::tuple{TABLE_COLUMN(Lv), TABLE_COLUMN(BasePrice), TABLE_COLUMN(LvPice)};
  }
};

class LevelUpSpeedModel_Speed : public TableRow<LevelUpSpeedModel_Speed> {
 public:
  // The columns match those of LevelUpCarSpeedModel_Speed in name, type and order, so only the
  // file name tells the two layouts apart.
  static constexpr const char* FileName = "LevelUpSpeedModel_Speed";

  std::int32_t Lv = 0;
  float CarSpeed = 0;
  float LvPice = 0;

  static constexpr auto Columns() {
    return std::tuple{TABLE_COLUMN(Lv), TABLE_COLUMN(CarSpeed), TABLE_COLUMN(LvPice)};
  }
};

class RazorsModel_Razors : public TableRow<RazorsModel_Razors> {
 public:
  static constexpr const char* FileName = "RazorsModel_Razors";

  std::int32_t Lv = 0;
  float RazorSpeed = 0;
  float RazorRollSpeed = 0;
  float GradeIncomePlus = 0;
  std::int32_t RazorOnePrice = 0;
  std::int32_t RazorTwoPrice = 0;
  std::int32_t RazorThreePrice = 0;
  std::int32_t RazorFourPrice = 0;

  static constexpr auto Columns() {
    // Stored as one int, three floats and then four ints. Ints and floats are read by different
    // calls, so an entry moved between these groups would be read with the wrong one.
    return std::tuple{TABLE_COLUMN(Lv),
                      TABLE_COLUMN(RazorSpeed),
                      TABLE_COLUMN(RazorRollSpeed),
                      TABLE_COLUMN(GradeIncomePlus),
                      TABLE_COLUMN(RazorOnePrice),
                      TABLE_COLUMN(RazorTwoPrice),
                      TABLE_COLUMN(RazorThreePrice),
                      TABLE_COLUMN(RazorFourPrice)};
  }
};
