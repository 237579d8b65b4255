#include "city/CitysOrnamentlsManager.h"

#include <stdexcept>
#include <string>

#include "core/StoreKeys.h"
#include "platform/ClassWide.h"
#include "platform/store/PlayerPrefs.h"

namespace {
platform::ClassWide<platform::Ref<CitysOrnamentlsManager>> instances;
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

int CitysOrnamentlsManager::m_iCurrentItemLv() {
  m_icurrentItemlv = platform::PlayerPrefs::GetInt(
      StoreKeys::DecorationLevelKey(ornamentalTypeTemp, scenesType), 1);
  return m_icurrentItemlv;
}

void CitysOrnamentlsManager::m_iCurrentItemLv(int value) {
  m_icurrentItemlv = value;
  platform::PlayerPrefs::SetInt(StoreKeys::DecorationLevelKey(ornamentalTypeTemp, scenesType),
                                value);
}

int CitysOrnamentlsManager::GetCurrentItemsLv(Ornamental _ornamental) {
  ornamentalTypeTemp = _ornamental;
  return m_iCurrentItemLv();
}

void CitysOrnamentlsManager::OrnamentalLvUp(Ornamental _ornamental) {
  ornamentalTypeTemp = _ornamental;
  m_iCurrentItemLv(m_iCurrentItemLv() + 1);
  OrnamentalLvUpEvent.Raise(_ornamental);
}
