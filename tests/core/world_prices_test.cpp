/*
 * Checks that upgrade and decoration prices are the shared table price times a multiple that
 * depends on the current world and the level. The fixture loads the real shared tables together
 * with made-up multiples, and each test selects a world by storing its name before asking for a
 * price. Expected prices are worked out from the loaded tables, so changed prices in those files
 * do not break the tests.
 */
#include "core/WorldPrices.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/StoreKeys.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "support/Fresh.h"
#include "support/TableFiles.h"
#include "tables/DataController.h"

namespace {

using testing_support::InstallTable;

// The real shared price tables, and world multiples that tell the worlds and
// the levels apart: row k holds k, 10 + k and 100 + k.
class WorldPrices : public testing_support::Fresh {
 protected:
  WorldPrices() {
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    std::vector<testing_support::Row> rows;
    // The rows must reach at least 19, the highest row that the tests look up.
    for (int k = 1; k <= GameLimits::kTopUpgradeLevel; ++k) {
      rows.push_back({k, static_cast<float>(k), 10.0f + static_cast<float>(k),
                      100.0f + static_cast<float>(k)});
    }
    InstallTable("WorldPriceModel_Price", rows);
    // Comes last, because the resource root and the replaced table must be in place when the
    // tables are loaded.
    DataController::Instance().Init();
  }

  static void Show(const char* world) {
    platform::PlayerPrefs::SetString(StoreKeys::WorldId, world);
  }
};

TEST_F(WorldPrices, EachWorldPaysItsMultipleOfTheSharedPriceFromThatLevel) {
  const DataController& tables = DataController::Instance();
  // World_1 pays the shared price itself. The others take their column from the row of the level:
  // level 7 in World_2 gives 7, level 3 in World_3 gives 13, level 19 in World_4 gives 119.
  const struct {
    const char* world;
    ItemType type;
    int level;
    float shared;
    float multiple;
  } cases[] = {
      {"World_1", ItemType::ToolsLevel, 7, tables.ToolsDataList.at(7).LvPice, 1.0f},
      {"World_2", ItemType::ToolsLevel, 7, tables.ToolsDataList.at(7).LvPice, 7.0f},
      {"World_3", ItemType::SpeedLevel, 3, tables.CitySpeedDataList.at(3).LvPice, 13.0f},
      {"World_4", ItemType::GarbageLevel, 19, tables.GarbageDataList.at(19).LvPice, 119.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.world);
    Show(c.world);
    EXPECT_FLOAT_EQ(UpgradePrice(c.type, c.level), c.shared * c.multiple);
  }
}

// Level 2 looks up row 8, which holds 8 for World_2; level 4 looks up row 16, which holds 116 for
// World_4. World_1 again pays the shared price.
TEST_F(WorldPrices, ADecorationLevelTakesTheMultipleOfFourTimesItsLevel) {
  const DataController& tables = DataController::Instance();
  Show("World_2");
  EXPECT_FLOAT_EQ(DecorationPrice(Ornamental::bus, 2), tables.BusDataList.at(2).LvPice * 8.0f);
  Show("World_4");
  EXPECT_FLOAT_EQ(DecorationPrice(Ornamental::streetlamp, 4),
                  tables.StreetlampDataList.at(4).LvPice * 116.0f);
  Show("World_1");
  EXPECT_FLOAT_EQ(DecorationPrice(Ornamental::bus, 3), tables.BusDataList.at(3).LvPice);
}

}  // namespace
