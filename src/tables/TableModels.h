/*
 * Turns a row type into a loaded and indexed table. Constructing a TableModel runs the base
 * class's Initialise, which calls back to Filename and GetBeanKey to find the file and index its
 * rows. Both answers come from the row type's static declarations, so the named models below add
 * no code and just fix the row type.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

#include "tables/LocalModel.h"
#include "tables/TableRows.h"

// The model of a row type: its file is the row type's file name and its key
// the row's first column. Creating one reads the file.
template <class Row>
class TableModel : public LocalModel<Row, int> {
 public:
  // Initialise is called here and not in the LocalModel constructor because it uses the virtual
  // Filename and GetBeanKey, which are still pure virtual while the base is being built.
  TableModel() {
    static_assert(KeyColumn().type == ColumnType::Int, "a table's key column is an int");
    this->Initialise();
  }

  std::string Filename() const override { return Row::FileName; }
  // An int column is read as 32 bits even into a 64-bit field, so the key fits an int.
  int GetBeanKey(const Row& bean) const override { return bean.*KeyColumn().member; }

 private:
  // Putting another column first in Columns() changes the key as well as the order in which the
  // file is read.
  static constexpr auto KeyColumn() { return std::get<0>(Row::Columns()); }
};

class LevelUpModel_LevelUpModel final : public TableModel<LevelUpModel_LevelUp> {};
class LevelUpCitySpeedModel_SpeedModel final : public TableModel<LevelUpCitySpeedModel_Speed> {};
class LevelUpToolsModel_ToolPriceModel final : public TableModel<LevelUpToolsModel_ToolPrice> {};
class LevelUpGarbageModel_GarbageModel final : public TableModel<LevelUpGarbageModel_Garbage> {};
class LevelOfflineRewardModel_OfflineRewardModel final
    : public TableModel<LevelOfflineRewardModel_OfflineReward> {};
class LeevelBusUpgrades_StandsModel final : public TableModel<LeevelBusUpgrades_Stands> {};
class LeevelStreetlampUpgrades_DecorationModel final
    : public TableModel<LeevelStreetlampUpgrades_Decoration> {};
class WorldPriceModel_PriceModel final : public TableModel<WorldPriceModel_Price> {};
// Models of the tables the game never reads; nothing creates them.
class CarModel_CarModel final : public TableModel<CarModel_Car> {};
class LeevelDecorationUpgrades_DecorationModel final
    : public TableModel<LeevelDecorationUpgrades_Decoration> {};
class LeevelSpectatorUpgrades_SpectatorModel final
    : public TableModel<LeevelSpectatorUpgrades_Spectator> {};
class LeevelVenueUpgrades_StandsModel final : public TableModel<LeevelVenueUpgrades_Stands> {};
class LevelUpCarModel_CarModel final : public TableModel<LevelUpCarModel_Car> {};
class LevelUpCarSpeedModel_SpeedModel final : public TableModel<LevelUpCarSpeedModel_Speed> {};
class LevelUpPriceModel_PriceModel final : public TableModel<LevelUpPriceModel_Price> {};
class LevelUpSpeedModel_SpeedModel final : public TableModel<LevelUpSpeedModel_Speed> {};
class RazorsModel_RazorsModel final : public TableModel<RazorsModel_Razors> {};
