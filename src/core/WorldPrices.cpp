/*
 * Prices a purchase as a shared table amount for its level times a multiple for the current world,
 * which is read from the store again at each call.
 */
#include "core/WorldPrices.h"

#include "core/StoreKeys.h"
#include "tables/DataController.h"

namespace {

// The current world's multiple of the shared price from upgrade level `level`.
float WorldMultiple(int level) {
  const std::string& world = StoreKeys::CurrentWorld();
  // Returns before the multiple table is consulted, so this world needs no row there.
  if (world == "World_1") return 1.0f;
  const WorldPriceData& row = DataController::Instance().WorldPriceDataList.at(level);
  if (world == "World_2") return row.World_2;
  if (world == "World_3") return row.World_3;
  // World_4 ends here, and so does any name not matched above.
  return row.World_4;
}

// A decoration level is priced as the upgrade level four times it.
constexpr int kUpgradeLevelsPerDecorationLevel = 4;

}  // namespace

float UpgradePrice(ItemType type, int level) {
  const DataController& tables = DataController::Instance();
  float shared = 0.0f;
  switch (type) {
    case ItemType::ToolsLevel:
      shared = tables.ToolsDataList.at(level).LvPice;
      break;
    case ItemType::SpeedLevel:
      shared = tables.CitySpeedDataList.at(level).LvPice;
      break;
    case ItemType::GarbageLevel:
      shared = tables.GarbageDataList.at(level).LvPice;
      break;
  }
  return shared * WorldMultiple(level);
}

float DecorationPrice(Ornamental kind, int level) {
  const DataController& tables = DataController::Instance();
  const float shared = kind == Ornamental::bus ? tables.BusDataList.at(level).LvPice
                                               : tables.StreetlampDataList.at(level).LvPice;
  // Decoration level 3 takes its shared price from row 3 but its multiple from row 12, so outside
  // World_1 the multiple table must reach that far.
  return shared * WorldMultiple(kUpgradeLevelsPerDecorationLevel * level);
}
