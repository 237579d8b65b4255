/*
 * Reads and raises the decoration levels kept in PlayerPrefs, under a key made from the kind and
 * this manager's world. Nothing is cached here, so each query goes back to the stored value and
 * passes it through SaveRepair together with the kind's highest level.
 */
#include "city/CityOrnamentsManager.h"

#include <stdexcept>
#include <string>

#include "core/SaveRepair.h"
#include "core/StoreKeys.h"
#include "core/StoredValues.h"
#include "platform/ClassWide.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/DataController.h"

namespace {
platform::ClassWide<platform::Ref<CityOrnamentsManager>> instances;

// The highest level of a kind is its table's last row; other kinds have no table.
int HighestLevel(Ornamental kind) {
  // The table size serves as the highest level: five bus rows give 5.
  const DataController& tables = DataController::Instance();
  switch (kind) {
    case Ornamental::bus:
      return static_cast<int>(tables.BusDataList.size());
    case Ornamental::streetlamp:
      return static_cast<int>(tables.StreetlampDataList.size());
    case Ornamental::none:
      break;
  }
  return 0;
}
}  // namespace

CityOrnamentsManager* CityOrnamentsManager::Instances() {
  return instances->get();
}

// For callers that need a level to go on; those that can do without a manager test Instances for
// null instead.
CityOrnamentsManager& CityOrnamentsManager::Current() {
  CityOrnamentsManager* manager = Instances();
  if (!manager) throw std::logic_error("No CitysOrnamentlsManager holds the decoration levels");
  return *manager;
}

void CityOrnamentsManager::Awake() {
  *instances = platform::Ref<CityOrnamentsManager>(this);
}
void CityOrnamentsManager::OnEnable() {
  *instances = platform::Ref<CityOrnamentsManager>(this);
}

int CityOrnamentsManager::GetCurrentItemsLv(Ornamental kind) const {
  const std::string& key = StoreKeys::DecorationLevelKey(kind, scenesType);
  return SaveRepair::Level(key, StoredValues::Int(key, 1), HighestLevel(kind));
}

void CityOrnamentsManager::OrnamentalLvUp(Ornamental kind) {
  platform::PlayerPrefs::SetInt(StoreKeys::DecorationLevelKey(kind, scenesType),
                                GetCurrentItemsLv(kind) + 1);
  // Raised after the store is written, so a listener that asks for the level gets the new one.
  OrnamentalLvUpEvent.Raise(kind);
}
