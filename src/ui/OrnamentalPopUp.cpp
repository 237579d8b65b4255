/*
 * Looks up the current bus and streetlamp levels in their data tables when the popup is enabled
 * and writes the bonuses found there.
 */
#include "ui/OrnamentalPopUp.h"

#include <charconv>
#include <string>

#include "city/CityOrnamentsManager.h"
#include "core/CoinsController.h"
#include "tables/DataController.h"

namespace {
// Shortest general notation: 10, 2.5, 0.1.
std::string General(float value) {
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  // to_chars writes no terminating zero, so the length comes from its end pointer: 2.5 gives three
  // characters.
  return std::string(digits, written.ptr);
}
}  // namespace

void OrnamentalPopUp::OnEnable() {
  CityOrnamentsManager& levels = CityOrnamentsManager::Current();
  const DataController& data = DataController::Instance();
  const int bus = levels.GetCurrentItemsLv(Ornamental::bus);
  const int streetlamp = levels.GetCurrentItemsLv(Ornamental::streetlamp);
  if (BusText) {
    // The level is used directly as the list index; at() throws when there is no such row.
    BusText->text =
        "Bonus +" + CoinsController::GetCoinUnitNumber(data.BusDataList.at(bus).LvPSIncomePrice);
  }
  if (TaxiText) {
    TaxiText->text =
        "Speed +" + General(data.StreetlampDataList.at(streetlamp).LvPSIncomePrice) + "%";
  }
}
