/*
 * Serves the upgrade levels and the player level from the store, derives city speed and level-up
 * progress from the tables, and picks the offline reward at start-up. Each read refreshes a member
 * copy, and upgrade writes are checked against that copy. The tables have to be loaded before the
 * levels are read, since their row counts bound the result.
 */
#include "core/MainPanelController.h"

#include <algorithm>

#include "core/CoinsController.h"
#include "core/MainPanelView.h"
#include "core/SoundValues.h"
#include "core/StoreKeys.h"
#include "core/TimerSpans.h"
#include "platform/ClassWide.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/DataController.h"
#include "tables/GameLimits.h"

using platform::PlayerPrefs;

namespace {
platform::ClassWideInstance<MainPanelController> instance;
platform::ClassWide<bool> isCurrentPanel(false);

// Made once: the store knows a key read often by the address of its text.
const std::string& CurrentLvKey() {
  static const std::string key = StoreKeys::CurrentLv;
  return key;
}
}  // namespace

MainPanelController& MainPanelController::Instance() {
  return instance.get();
}
bool& MainPanelController::IsCurrentPanel() {
  return *isCurrentPanel;
}

// A level never stored starts at 1, and the table's row count is passed as the upper bound. The
// cache is refreshed here because WriteLevel decides by it.
template <class Rows>
int MainPanelController::ReadLevel(const char* prefix, int& cache, const Rows& rows) {
  const std::string& key = StoreKeys::WorldKey(prefix);
  cache = SoundValues::Level(key, PlayerPrefs::GetInt(key, 1), static_cast<int>(rows.size()));
  return cache;
}

// The three caches are shared by all worlds, so read the level in the current world before writing
// it; otherwise the check uses another world's level. The new value itself is not checked.
void MainPanelController::WriteLevel(const char* prefix, int& cache, int value) {
  // The write compares with the level last read.
  if (cache >= GameLimits::kTopUpgradeLevel) return;
  cache = value;
  PlayerPrefs::SetInt(StoreKeys::WorldKey(prefix), cache);
}

int MainPanelController::m_iToolsLv() {
  return ReadLevel(StoreKeys::ToolsLvPrefix, m_itoolslv, DataController::Instance().ToolsDataList);
}
void MainPanelController::m_iToolsLv(int value) {
  WriteLevel(StoreKeys::ToolsLvPrefix, m_itoolslv, value);
}
int MainPanelController::m_iSpeedLv() {
  return ReadLevel(StoreKeys::SpeedLvPrefix, m_ispeedlv,
                   DataController::Instance().CitySpeedDataList);
}
void MainPanelController::m_iSpeedLv(int value) {
  WriteLevel(StoreKeys::SpeedLvPrefix, m_ispeedlv, value);
}
int MainPanelController::m_iGarbagelv() {
  return ReadLevel(StoreKeys::GarbageLvPrefix, m_igarbagelv,
                   DataController::Instance().GarbageDataList);
}
void MainPanelController::m_iGarbagelv(int value) {
  WriteLevel(StoreKeys::GarbageLvPrefix, m_igarbagelv, value);
}

int MainPanelController::m_iCurrentLevelUp() {
  m_icurrentlevelup =
      SoundValues::Level(CurrentLvKey(), PlayerPrefs::GetInt(CurrentLvKey(), 1),
                         static_cast<int>(DataController::Instance().levelUpDatas.size()));
  return m_icurrentlevelup;
}

void MainPanelController::m_iCurrentLevelUp(int value) {
  m_icurrentlevelup = value;
  PlayerPrefs::SetInt(CurrentLvKey(), value);
}

// at() throws when the table has no row for the level, as it would with tables not yet loaded.
float MainPanelController::CitySpeed() {
  return DataController::Instance().CitySpeedDataList.at(m_iSpeedLv()).CitySpeeds;
}

// With 200 experience needed, 50 in the accumulator gives 0.25 and 250 gives 1. Nothing is spent
// or reset here.
float MainPanelController::LevelUpProgress() {
  const auto& level = DataController::Instance().levelUpDatas.at(m_iCurrentLevelUp());
  return std::min(1.0f,
                  CoinsController::Instance().TempCoins() / static_cast<float>(level.LvExperience));
}

void MainPanelController::Init() {
  OfflineRewaedChecked();
}

void MainPanelController::OfflineRewaedChecked() {
  TimerSpans& spans = TimerSpans::Instances();
  const double away =
      spans.TimerDuration(spans.GetDateTime(StoreKeys::OfflineRewardDataTime)).TotalSeconds();
  // Rows come in ascending id and so ascending Timer: the last one exceeded wins.
  bool chosen = false;
  for (const auto& [id, row] : DataController::Instance().OfflineRewardDataList) {
    // The comparison is strict and the loop goes on after a match: with rows at 60 and 600
    // seconds, 700 away ends on the second, while exactly 600 stays on the first.
    if (away > static_cast<double>(row.Timer)) {
      m_iofflinerewaed = row;
      chosen = true;
    }
  }
  // Too short an absence leaves the stored choice as it was and opens no popup.
  if (!chosen) return;
  // The row is stored before the popup opens, and it is kept even when there is no panel to show
  // it.
  if (MainPanelView* panel = MainPanelView::Instance()) panel->OpenOfflineRewaedPopup();
}
