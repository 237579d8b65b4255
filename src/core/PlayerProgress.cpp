/*
 * Keeps levels in the store with a member copy of each: reads go through SaveRepair and refresh
 * the copy, writes change the copy and the store together. Upgrade levels use a key per world, the
 * player level a single key. At start-up Init compares the time away with the reward table, copies
 * the matching row, scales its amounts by the income multiple and asks the main panel for the
 * popup.
 */
#include "core/PlayerProgress.h"

#include <algorithm>
#include <cmath>

#include "core/CoinsController.h"
#include "core/MainPanelView.h"
#include "core/OfflineIncomeMultiple.h"
#include "core/SaveRepair.h"
#include "core/StoreKeys.h"
#include "core/StoredValues.h"
#include "core/TimerSpans.h"
#include "platform/ClassWide.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/DataController.h"
#include "tables/GameLimits.h"

using platform::PlayerPrefs;

namespace {
platform::ClassWideInstance<PlayerProgress> instance;

// Made once: the store knows a key read often by the address of its text.
const std::string& CurrentLvKey() {
  static const std::string key = StoreKeys::CurrentLv;
  return key;
}
}  // namespace

PlayerProgress& PlayerProgress::Instance() {
  return instance.get();
}

// The row count serves as the highest level, so ids are expected to run from 1 without gaps; with
// a table of 30 rows a stored 45 reads as 30.
template <class Rows>
int PlayerProgress::ReadLevel(const char* prefix, int& cache, const Rows& rows) {
  const std::string& key = StoreKeys::WorldKey(prefix);
  cache = SaveRepair::Level(key, StoredValues::Int(key, 1), static_cast<int>(rows.size()));
  return cache;
}

// The copy is shared by all worlds and can be stale after a world switch, so read the level before
// writing it. The new value itself is not limited here; the next read brings it into range.
void PlayerProgress::WriteLevel(const char* prefix, int& cache, int value) {
  // The write compares with the level last read.
  if (cache >= GameLimits::kTopUpgradeLevel) return;
  cache = value;
  PlayerPrefs::SetInt(StoreKeys::WorldKey(prefix), cache);
}

int PlayerProgress::ToolsLevel() {
  return ReadLevel(StoreKeys::ToolsLvPrefix, toolsLevel_, DataController::Instance().ToolsDataList);
}
void PlayerProgress::ToolsLevel(int value) {
  WriteLevel(StoreKeys::ToolsLvPrefix, toolsLevel_, value);
}
int PlayerProgress::SpeedLevel() {
  return ReadLevel(StoreKeys::SpeedLvPrefix, speedLevel_,
                   DataController::Instance().CitySpeedDataList);
}
void PlayerProgress::SpeedLevel(int value) {
  WriteLevel(StoreKeys::SpeedLvPrefix, speedLevel_, value);
}
int PlayerProgress::GarbageLevel() {
  return ReadLevel(StoreKeys::GarbageLvPrefix, garbageLevel_,
                   DataController::Instance().GarbageDataList);
}
void PlayerProgress::GarbageLevel(int value) {
  WriteLevel(StoreKeys::GarbageLvPrefix, garbageLevel_, value);
}

int PlayerProgress::PlayerLevel() {
  playerLevel_ =
      SaveRepair::Level(CurrentLvKey(), StoredValues::Int(CurrentLvKey(), 1),
                        static_cast<int>(DataController::Instance().LevelUpDataList.size()));
  return playerLevel_;
}

void PlayerProgress::PlayerLevel(int value) {
  playerLevel_ = value;
  PlayerPrefs::SetInt(CurrentLvKey(), value);
}

float PlayerProgress::CitySpeed() {
  return DataController::Instance().CitySpeedDataList.at(SpeedLevel()).CitySpeeds;
}

float PlayerProgress::LevelUpProgress() {
  const auto& level = DataController::Instance().LevelUpDataList.at(PlayerLevel());
  // An accumulator of 50 against 200 experience gives 0.25, and 500 gives 1.
  return std::min(1.0f,
                  CoinsController::Instance().TempCoins() / static_cast<float>(level.LvExperience));
}

void PlayerProgress::Init() {
  ChooseOfflineReward();
}

void PlayerProgress::ChooseOfflineReward() {
  TimerSpans& spans = TimerSpans::Instances();
  // In whole seconds, as the leave time is stored: an absence of exactly a
  // row's Timer does not reach that row however many microseconds past the
  // second the game starts.
  const double away = std::floor(
      spans.TimerDuration(spans.GetDateTime(StoreKeys::OfflineRewardDataTime)).TotalSeconds());
  // Rows come in ascending id and so ascending Timer: the last one exceeded wins.
  bool chosen = false;
  for (const auto& [id, row] : DataController::Instance().OfflineRewardDataList) {
    // With Timers of 60 and 300, 200 seconds away picks the first row, and so does exactly 300.
    if (away > static_cast<double>(row.Timer)) {
      chosenOfflineReward_ = row;
      chosen = true;
    }
  }
  // Too short an absence leaves an earlier choice as it was and opens nothing.
  if (!chosen) return;
  const float multiple = OfflineIncomeMultiple();
  // The optional holds its own copy of the row, so scaling leaves the table unchanged.
  chosenOfflineReward_->OfflineBaseReward *= multiple;
  chosenOfflineReward_->OfflineReward *= multiple;
  if (MainPanelView* panel = MainPanelView::Instance()) panel->OpenOfflineRewardPopup();
}
