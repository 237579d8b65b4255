/*
 * Checks how DataController::Init turns table files into its maps of records, and how far it gets
 * when a table is bad. The fixture installs small tables in memory whose values tell which key and
 * column they came from, runs Init on the shared instance, and compares the records or the sizes
 * of the eight maps. A gap in the keys ends the filling with an exception, while an empty or
 * unreadable table only leaves its own map empty. The last test loads the game's real files
 * instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hub/Controller.h"
#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/resources/Resources.h"
#include "support/Fresh.h"
#include "support/LogLines.h"
#include "support/TableFiles.h"
#include "tables/DataController.h"
#include "tables/TableSchemas.h"

namespace {

using testing::HasSubstr;
using testing_support::InstallTable;
using testing_support::LinesContaining;

// In the order Init fills the maps, which MapSizes() repeats. The expected sizes rely on this:
// after a failure, the entries behind the failing table are 0.
const char* const kRegistered[] = {
    "LevelUpModel_LevelUp",
    "LevelUpCitySpeedModel_Speed",
    "LevelUpToolsModel_ToolPrice",
    "LevelUpGarbageModel_Garbage",
    "LevelOfflineRewardModel_OfflineReward",
    "LeevelBusUpgrades_Stands",
    "LeevelStreetlampUpgrades_Decoration",
    "WorldPriceModel_Price",
};

class DataControllerTest : public testing_support::Fresh {
 protected:
  // Adds a table whose rows hold `key` first and then `key * 10 + column`
  // in each further column, as ints or floats as its columns are.
  static void AddTable(const std::string& name, const std::vector<int>& keys) {
    // FindTableSchema gives null for an unknown name, so `name` must be one that has a schema.
    const TableSchema& schema = *FindTableSchema(name);
    std::vector<testing_support::Row> rows;
    for (int key : keys) {
      testing_support::Row row{key};
      for (std::size_t c = 1; c < schema.columns.size(); ++c) {
        // Key 2 gives 21, 22, 23 in columns 1 to 3, so a field filled from a neighbouring column
        // or row shows up. Whole numbers this small are exact as floats, which is why the tests
        // can compare with EXPECT_EQ.
        const int value = key * 10 + static_cast<int>(c);
        if (schema.columns[c].type == ColumnType::Int) {
          row.push_back(value);
        } else {
          row.push_back(static_cast<float>(value));
        }
      }
      rows.push_back(row);
    }
    InstallTable(name, rows);
  }

  static void AddAllTables(int rows) {
    std::vector<int> keys(rows);
    for (int i = 0; i < rows; ++i) keys[i] = i + 1;
    for (const char* name : kRegistered) AddTable(name, keys);
  }

  static std::vector<std::size_t> MapSizes() {
    const DataController& data = DataController::Instance();
    return {data.LevelUpDataList.size(),       data.CitySpeedDataList.size(),
            data.ToolsDataList.size(),         data.GarbageDataList.size(),
            data.OfflineRewardDataList.size(), data.BusDataList.size(),
            data.StreetlampDataList.size(),    data.WorldPriceDataList.size()};
  }
};

TEST_F(DataControllerTest, CopiesEveryColumnIntoItsRecordField) {
  AddAllTables(3);
  // Takes the place of the three-row table just installed, hence the size of 1 at the end. A float
  // cannot hold 2147483647, so the value survives only if the column stays an int all the way.
  InstallTable("LevelUpModel_LevelUp", {{1, 2000000000, -7, 2147483647}});

  DataController& data = DataController::Instance();
  data.Init();

  const LevelUpData& level = data.LevelUpDataList.at(1);
  EXPECT_EQ(level.LV, 1);
  EXPECT_EQ(level.LvExpectedReward, 2000000000);
  EXPECT_EQ(level.LvRewardTimes, -7);
  EXPECT_EQ(level.LvExperience, 2147483647);

  const CitySpeedData& speed = data.CitySpeedDataList.at(2);
  EXPECT_EQ(speed.Lv, 2);
  EXPECT_EQ(speed.CitySpeeds, 21.0f);
  EXPECT_EQ(speed.LvPice, 22.0f);
  const ToolPriceData& tools = data.ToolsDataList.at(3);
  EXPECT_EQ(tools.BasePrice, 31.0f);
  EXPECT_EQ(tools.LvPice, 32.0f);
  const GarbageData& garbage = data.GarbageDataList.at(2);
  EXPECT_EQ(garbage.BasePrice, 21.0f);  // the table's BasePricex
  EXPECT_EQ(garbage.LvPice, 22.0f);
  const OfflineRewardData& offline = data.OfflineRewardDataList.at(3);
  EXPECT_EQ(offline.Id, 3);
  EXPECT_EQ(offline.Timer, 31.0f);
  EXPECT_EQ(offline.OfflineBaseReward, 32.0f);
  EXPECT_EQ(offline.OfflineReward, 33.0f);
  const BusData& bus = data.BusDataList.at(2);
  EXPECT_EQ(bus.Lv, 2);
  EXPECT_EQ(bus.LvPice, 21.0f);
  EXPECT_EQ(bus.LvPSIncome, 22.0f);
  EXPECT_EQ(bus.LvPSIncomePrice, 23.0f);
  const StreetlampData& lamp = data.StreetlampDataList.at(1);
  EXPECT_EQ(lamp.Lv, 1);
  EXPECT_EQ(lamp.LvPice, 11.0f);
  EXPECT_EQ(lamp.LvPSIncome, 12.0f);
  EXPECT_EQ(lamp.LvPSIncomePrice, 13.0f);
  const WorldPriceData& world = data.WorldPriceDataList.at(3);
  EXPECT_EQ(world.Lv, 3);
  EXPECT_EQ(world.World_2, 31.0f);
  EXPECT_EQ(world.World_3, 32.0f);
  EXPECT_EQ(world.World_4, 33.0f);

  EXPECT_EQ(MapSizes(), (std::vector<std::size_t>{1, 3, 3, 3, 3, 3, 3, 3}));
}

// N is the number of rows, and the keys 1 to N are expected whatever the order of the rows. {2, 2,
// 1} has three rows: 1 and 2 are found and 3 is missing, so the map keeps two records. {2, 3, 4}
// fails at key 1 and keeps none. Maps of earlier tables stay filled.
TEST_F(DataControllerTest, KeysThatAreNotExactlyOneToNStopTheFilling) {
  const struct {
    const char* table;
    std::vector<int> keys;
    int missing;
    std::vector<std::size_t> sizesAfter;
  } cases[] = {
      {"LevelUpToolsModel_ToolPrice", {1, 2, 4}, 3, {3, 3, 2, 0, 0, 0, 0, 0}},
      {"LevelUpToolsModel_ToolPrice", {2, 2, 1}, 3, {3, 3, 2, 0, 0, 0, 0, 0}},
      {"LevelUpModel_LevelUp", {0, 1, 2}, 3, {2, 0, 0, 0, 0, 0, 0, 0}},
      {"LeevelStreetlampUpgrades_Decoration", {2, 3, 4}, 1, {3, 3, 3, 3, 3, 3, 0, 0}},
      {"WorldPriceModel_Price", {1, 3}, 2, {3, 3, 3, 3, 3, 3, 3, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    // The maps belong to one shared instance, so each case needs a new start for its sizes to
    // count only what its own Init stored.
    platform::ResetClassWideState();
    AddAllTables(3);
    AddTable(c.table, c.keys);
    try {
      DataController::Instance().Init();
      ADD_FAILURE() << "no TableDataError";
    } catch (const TableDataError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.table));
      EXPECT_THAT(e.what(), HasSubstr("no row with key " + std::to_string(c.missing)));
    }
    EXPECT_EQ(MapSizes(), c.sizesAfter);
  }
}

TEST_F(DataControllerTest, AnEmptyOrUnreadableTableLeavesItsMapEmptyWithoutStopping) {
  AddAllTables(2);
  InstallTable("LevelUpGarbageModel_Garbage", {});
  platform::Resources::AddBinary("ExcelData/LeevelBusUpgrades_Stands", {0, 0});  // too short

  DataController::Instance().Init();
  // The zeros are the garbage and bus maps. The tables after each of them are still filled, unlike
  // after a gap in the keys, where Init throws.
  EXPECT_EQ(MapSizes(), (std::vector<std::size_t>{2, 2, 2, 0, 2, 0, 2, 2}));
}

TEST_F(DataControllerTest, StartUpLogsTheCompletionLineOnceThroughTheHub) {
  AddAllTables(2);
  scene->CreateObject("Root").AddComponent<Controller>();  // runs start-up when created

  EXPECT_EQ(LinesContaining("Loading data completed...."), 1);
  EXPECT_EQ(DataController::Instance().LevelUpDataList.size(), 2u);
}

TEST_F(DataControllerTest, WithoutAHubTheCompletionLineIsSkipped) {
  AddAllTables(2);
  // The fixture's scene is empty, so no Controller exists here.
  DataController::Instance().Init();
  EXPECT_EQ(LinesContaining("Loading data completed"), 0);
}

TEST_F(DataControllerTest, TheRealTablesCoverEveryLevelTheGameReaches) {
  // Nothing is installed in memory in this test, so the tables come from the files in the resource
  // folder.
  platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
  DataController& data = DataController::Instance();
  data.Init();

  // Init does not throw for an unreadable table, so the log is searched for errors as well as the
  // maps for levels.
  for (const auto& line : platform::Log::Lines()) {
    EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
  }
  for (int level = 1; level <= 20; ++level) {
    EXPECT_TRUE(data.ToolsDataList.contains(level)) << level;
    EXPECT_TRUE(data.CitySpeedDataList.contains(level)) << level;
    EXPECT_TRUE(data.GarbageDataList.contains(level)) << level;
    EXPECT_TRUE(data.WorldPriceDataList.contains(level)) << level;
  }
  for (int level = 1; level <= 35; ++level)
    EXPECT_TRUE(data.LevelUpDataList.contains(level)) << level;
  for (int level = 1; level <= 5; ++level) {
    EXPECT_TRUE(data.BusDataList.contains(level)) << level;
    EXPECT_TRUE(data.StreetlampDataList.contains(level)) << level;
  }
  EXPECT_FALSE(data.OfflineRewardDataList.empty());
}

}  // namespace
