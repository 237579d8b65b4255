/*
 * Checks how the controller reads and writes progress through the PlayerPrefs store: upgrade
 * levels are kept per world and capped, while the player level is shared between worlds.
 */
#include "core/MainPanelController.h"

#include <gtest/gtest.h>

#include "platform/store/PlayerPrefs.h"
#include "support/Fresh.h"
#include "tables/GameLimits.h"

namespace {

using platform::PlayerPrefs;

using Progression = testing_support::Fresh;

TEST_F(Progression, UpgradeLevelsStopAtTwenty) {
  MainPanelController& p = MainPanelController::Instance();
  PlayerPrefs::SetInt("m_iToolsLv_World_1", 19);
  p.m_iToolsLv(p.m_iToolsLv() + 1);
  EXPECT_EQ(PlayerPrefs::GetInt("m_iToolsLv_World_1"), 20);
  // The setter is handed 21 here and the stored value stays 20, so the cap is applied when
  // writing, not just when reading.
  p.m_iToolsLv(p.m_iToolsLv() + 1);
  EXPECT_EQ(PlayerPrefs::GetInt("m_iToolsLv_World_1"), 20);
}

TEST_F(Progression, UpgradeLevelsBelongToTheWorldThePlayerLevelToAll) {
  MainPanelController& p = MainPanelController::Instance();
  p.m_iToolsLv(p.m_iToolsLv() + 1);
  p.m_iGarbagelv(p.m_iGarbagelv() + 1);
  p.m_iCurrentLevelUp(7);
  // Only the stored world name changes; the same getters then read other keys, and a level with
  // nothing stored reads as 1.
  PlayerPrefs::SetString("SecenesType", "World_2");
  EXPECT_EQ(p.m_iToolsLv(), 1);
  EXPECT_EQ(p.m_iGarbagelv(), 1);
  EXPECT_EQ(p.m_iCurrentLevelUp(), 7);
  PlayerPrefs::SetString("SecenesType", "World_1");
  EXPECT_EQ(p.m_iToolsLv(), 2);
  EXPECT_EQ(p.m_iGarbagelv(), 2);
}

TEST_F(Progression, LimitsAreFixed) {
  MainPanelController& p = MainPanelController::Instance();
  EXPECT_EQ(p.m_ICurrentLevelUpMax(), GameLimits::kTopPlayerLevel);
  EXPECT_EQ(p.m_iProgressMaxNumber(), 100);
  EXPECT_EQ(p.m_iCurrentMaxLevel(), GameLimits::kTopUpgradeLevel);
  EXPECT_FALSE(MainPanelController::IsCurrentPanel());
}

}  // namespace
