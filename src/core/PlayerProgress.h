#pragma once

#include <optional>

#include "tables/GameLimits.h"
#include "tables/Records.h"

// The player's progression: the three upgrade levels of the current world and
// the shared player level, read from the store at every access and written at
// once; their limits; and the offline reward chosen at start-up.
class PlayerProgress {
 public:
  static PlayerProgress& Instance();

  // Upgrade levels: a write while the level last read is at the top or above is ignored.
  int ToolsLevel();
  void ToolsLevel(int value);
  int SpeedLevel();
  void SpeedLevel(int value);
  int GarbageLevel();
  void GarbageLevel(int value);
  // The player level, one for all worlds; no limit is applied here.
  int PlayerLevel();
  void PlayerLevel(int value);

  // The table's city speed at the current speed level, without the boost.
  float CitySpeed();

  float TopPlayerLevel() const { return topPlayerLevel_; }
  void TopPlayerLevel(float value) { topPlayerLevel_ = value; }
  float ProgressMaxNumber() const { return progressMaxNumber_; }
  void ProgressMaxNumber(float value) { progressMaxNumber_ = value; }
  float TopUpgradeLevel() const { return topUpgradeLevel_; }
  void TopUpgradeLevel(float value) { topUpgradeLevel_ = value; }
  const std::optional<OfflineRewardData>& ChosenOfflineReward() const {
    return chosenOfflineReward_;
  }
  void ChosenOfflineReward(std::optional<OfflineRewardData> value) { chosenOfflineReward_ = value; }

  // Level-up progress: the smaller of 1 and the accumulator over the current
  // level's experience.
  float LevelUpProgress();

  void Init();
  // Picks the offline-reward row for the time since the player last left.
  void ChooseOfflineReward();

 private:
  // The stored level, into its table's range.
  template <class Rows>
  int ReadLevel(const char* prefix, int& cache, const Rows& rows);
  void WriteLevel(const char* prefix, int& cache, int value);

  int toolsLevel_ = 1;
  int speedLevel_ = 1;
  int garbageLevel_ = 1;
  int playerLevel_ = 1;
  float topPlayerLevel_ = GameLimits::kTopPlayerLevel;
  float progressMaxNumber_ = 100;
  float topUpgradeLevel_ = GameLimits::kTopUpgradeLevel;
  std::optional<OfflineRewardData> chosenOfflineReward_;
};
