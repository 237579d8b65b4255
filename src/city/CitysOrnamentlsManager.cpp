/*
 * Reads, writes and raises the stored level of each decoration kind for one world. The kind is not
 * passed to the level accessors: ornamentalTypeTemp has to be set first, and together with
 * scenesType it forms the store key. A raise is written to the store before listeners are told, so
 * a listener that asks for the level gets the new one.
 */
#include "city/CitysOrnamentlsManager.h"

#include <stdexcept>
#include <string>

#include "core/SoundValues.h"
#include "core/StoreKeys.h"
#include "platform/ClassWide.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/DataController.h"

namespace {
platform::ClassWide<platform::Ref<CitysOrnamentlsManager>> instances;

// The highest level of a kind is its table's last row; other kinds have no table.
int HighestLevel(Ornamental kind) {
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

CitysOrnamentlsManager* CitysOrnamentlsManager::Instances() {
  return instances->get();
}

CitysOrnamentlsManager& CitysOrnamentlsManager::Current() {
  CitysOrnamentlsManager* manager = Instances();
  if (!manager) throw std::logic_error("No CitysOrnamentlsManager holds the decoration levels");
  return *manager;
}

void CitysOrnamentlsManager::Awake() {
  *instances = platform::Ref<CitysOrnamentlsManager>(this);
}
void CitysOrnamentlsManager::OnEnable() {
  *instances = platform::Ref<CitysOrnamentlsManager>(this);
}

// A key that was never stored reads as level 1. The store is consulted on every call, so
// m_icurrentItemlv is just a copy of the latest result and not a cache that saves a read.
int CitysOrnamentlsManager::m_iCurrentItemLv() {
  const std::string& key = StoreKeys::DecorationLevelKey(ornamentalTypeTemp, scenesType);
  m_icurrentItemlv = SoundValues::Level(key, platform::PlayerPrefs::GetInt(key, 1),
                                        HighestLevel(ornamentalTypeTemp));
  return m_icurrentItemlv;
}

void CitysOrnamentlsManager::m_iCurrentItemLv(int value) {
  m_icurrentItemlv = value;
  platform::PlayerPrefs::SetInt(StoreKeys::DecorationLevelKey(ornamentalTypeTemp, scenesType),
                                value);
}

// Leaves ornamentalTypeTemp on the kind asked for, so a later accessor call without a new
// selection works on that same kind.
int CitysOrnamentlsManager::GetCurrentItemsLv(Ornamental _ornamental) {
  ornamentalTypeTemp = _ornamental;
  return m_iCurrentItemLv();
}

void CitysOrnamentlsManager::OrnamentalLvUp(Ornamental _ornamental) {
  ornamentalTypeTemp = _ornamental;
  // The inner call reads and the outer one stores: a level of 2 is written back as 3. Both use the
  // kind selected above.
  m_iCurrentItemLv(m_iCurrentItemLv() + 1);
  OrnamentalLvUpEvent.Raise(_ornamental);
}
