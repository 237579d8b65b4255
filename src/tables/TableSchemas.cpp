/*
 * Holds the single list of table schemas, built from the records' own Columns(), and finds one by
 * file name.
 */
#include "tables/TableSchemas.h"

#include <algorithm>

#include "tables/TableRows.h"

const std::vector<TableSchema>& AllTableSchemas() {
  // Built on the first call and kept until the program ends. Passing true makes the checks apply
  // to a table and its compiled file required.
  static const std::vector<TableSchema> schemas = {
      SchemaOf<LevelUpData>(true),
      SchemaOf<CitySpeedData>(true),
      SchemaOf<ToolPriceData>(true),
      SchemaOf<GarbageData>(true),
      SchemaOf<OfflineRewardData>(true),
      SchemaOf<BusData>(true),
      SchemaOf<StreetlampData>(true),
      SchemaOf<WorldPriceData>(true),
      SchemaOf<CarModel_CarData>(false),
      SchemaOf<LeevelDecorationUpgrades_DecorationData>(false),
      SchemaOf<LeevelSpectatorUpgrades_SpectatorData>(false),
      SchemaOf<LeevelVenueUpgrades_StandsData>(false),
      SchemaOf<LevelUpCarModel_CarData>(false),
      SchemaOf<LevelUpCarSpeedModel_SpeedData>(false),
      SchemaOf<LevelUpPriceModel_PriceData>(false),
      SchemaOf<LevelUpSpeedModel_SpeedData>(false),
      SchemaOf<RazorsModel_RazorsData>(false),
  };
  return schemas;
}

const TableSchema* FindTableSchema(std::string_view fileName) {
  const auto& schemas = AllTableSchemas();
  const auto found = std::find_if(schemas.begin(), schemas.end(),
                                  [&](const TableSchema& s) { return s.fileName == fileName; });
  // Points into the static list, so the caller must not delete it, and it stays valid after the
  // local names go.
  return found == schemas.end() ? nullptr : &*found;
}
