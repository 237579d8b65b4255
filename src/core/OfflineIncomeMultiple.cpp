/*
 * Multiplies the tools price and the city speed, each as a ratio to its level 1 row, by the
 * garbage level itself.
 */
#include "core/OfflineIncomeMultiple.h"

#include "core/PlayerProgress.h"
#include "tables/DataController.h"

float OfflineIncomeMultiple() {
  PlayerProgress& progress = PlayerProgress::Instance();
  const DataController& tables = DataController::Instance();
  const float value = tables.ToolsDataList.at(progress.ToolsLevel()).BasePrice /
                      tables.ToolsDataList.at(1).BasePrice;
  const float speed = tables.CitySpeedDataList.at(progress.SpeedLevel()).CitySpeeds /
                      tables.CitySpeedDataList.at(1).CitySpeeds;
  // Ratios of 3 and 2 at garbage level 4 give 24.
  return value * speed * static_cast<float>(progress.GarbageLevel());
}
