#pragma once

#include <optional>

#include "tables/GameLimits.h"
#include "tables/Records.h"

// The player's progression: the three upgrade levels of the current world and
// the shared player level, read from the store at every access and written at
// once; their limits; and the offline reward chosen at start-up.
class MainPanelController {
 public:
  static MainPanelController& Instance();

  // True while a popup of the player interface is open.
  static bool& IsCurrentPanel();

  // Upgrade levels: a write while the level last read is at the top or above is ignored.
  int m_iToolsLv();
  void m_iToolsLv(int value);
  int m_iSpeedLv();
  void m_iSpeedLv(int value);
  int m_iGarbagelv();
  void m_iGarbagelv(int value);
  // The player level, one for all worlds; no limit is applied here.
  int m_iCurrentLevelUp();
  void m_iCurrentLevelUp(int value);

  // The table's city speed at the current speed level, without the boost.
  float CitySpeed();

  float m_ICurrentLevelUpMax() const { return m_icurrentlevelupMax; }
  void m_ICurrentLevelUpMax(float value) { m_icurrentlevelupMax = value; }
  float m_iProgressMaxNumber() const { return m_iprogressmaxnumber; }
  void m_iProgressMaxNumber(float value) { m_iprogressmaxnumber = value; }
  float m_iCurrentMaxLevel() const { return m_icurrentMaxLevel; }
  void m_iCurrentMaxLevel(float value) { m_icurrentMaxLevel = value; }
  const std::optional<OfflineRewardData>& m_iOfflineRewaed() const { return m_iofflinerewaed; }
  void m_iOfflineRewaed(std::optional<OfflineRewardData> value) { m_iofflinerewaed = value; }

  // Level-up progress: the smaller of 1 and the accumulator over the current
  // level's experience.
  float LevelUpProgress();

  void Init();
  // Picks the offline-reward row for the time since the player last left.
  void OfflineRewaedChecked();

 private:
  // The stored level, into its table's range.
  template <class Rows>
  int ReadLevel(const char* prefix, int& cache, const Rows& rows);
  void WriteLevel(const char* prefix, int& cache, int value);

  int m_itoolslv = 1;
  int m_ispeedlv = 1;
  int m_igarbagelv = 1;
  int m_icurrentlevelup = 1;
  float m_icurrentlevelupMax = GameLimits::kTopPlayerLevel;
  float m_iprogressmaxnumber = 100;
  float m_icurrentMaxLevel = GameLimits::kTopUpgradeLevel;
  std::optional<OfflineRewardData> m_iofflinerewaed;
};
