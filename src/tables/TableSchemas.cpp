/*
 * Gathers the schemas that the row types describe into one list and finds a table's schema in it
 * by file name. The list is built at the first call and not changed afterwards, so the references
 * and pointers handed out stay valid while the program runs.
 */
#include "tables/TableSchemas.h"

#include <algorithm>

#include "tables/TableRows.h"

const std::vector<TableSchema>& AllTableSchemas() {
  static const std::vector<TableSchema> schemas = {
      SchemaOf<LevelUpModel_LevelUp>(),
      SchemaOf<LevelUpCitySpeedModel_Speed>(),
      SchemaOf<LevelUpToolsModel_ToolPrice>(),
      SchemaOf<LevelUpGarbageModel_Garbage>(),
      SchemaOf<LevelOfflineRewardModel_OfflineReward>(),
      SchemaOf<LeevelBusUpgrades_Stands>(),
      SchemaOf<LeevelStreetlampUpgrades_Decoration>(),
      SchemaOf<CarModel_Car>(),
      SchemaOf<LeevelDecorationUpgrades_Decoration>(),
      SchemaOf<LeevelSpectatorUpgrades_Spectator>(),
      SchemaOf<LeevelVenueUpgrades_Stands>(),
      SchemaOf<LevelUpCarModel_Car>(),
      SchemaOf<LevelUpCarSpeedModel_Speed>(),
      SchemaOf<LevelUpPriceModel_Price>(),
      SchemaOf<LevelUpSpeedModel_Speed>(),
      SchemaOf<RazorsModel_Razors>(),
  };
  return schemas;
}

const TableSchema* FindTableSchema(std::string_view fileName) {
  const auto& schemas = AllTableSchemas();
  // The whole name has to match, case included; an extension such as ".bytes" must be taken off
  // first.
  const auto found = std::find_if(schemas.begin(), schemas.end(),
                                  [&](const TableSchema& s) { return s.fileName == fileName; });
  return found == schemas.end() ? nullptr : &*found;
}
