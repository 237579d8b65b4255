/*
 * Checks how PlayerProgress stores levels: calling a level method with a number writes it, calling
 * it without one reads it. Upgrade levels are kept per world and capped, while the player level is
 * shared between worlds.
 */
#include "core/PlayerProgress.h"

#include <gtest/gtest.h>

#include "platform/store/PlayerPrefs.h"
#include "support/Fresh.h"
#include "tables/GameLimits.h"

namespace {

using platform::PlayerPrefs;

using Progression = testing_support::Fresh;

TEST_F(Progression, UpgradeLevelsStopAtTwenty) {
  PlayerProgress& p = PlayerProgress::Instance();
  // Starting one below the cap covers both sides: 19 + 1 is stored as 20, then 20 + 1 is held at
  // 20.
  PlayerPrefs::SetInt("m_iToolsLv_World_1", 19);
  p.ToolsLevel(p.ToolsLevel() + 1);
  EXPECT_EQ(PlayerPrefs::GetInt("m_iToolsLv_World_1"), 20);
  p.ToolsLevel(p.ToolsLevel() + 1);
  EXPECT_EQ(PlayerPrefs::GetInt("m_iToolsLv_World_1"), 20);
}

TEST_F(Progression, UpgradeLevelsBelongToTheWorldThePlayerLevelToAll) {
  PlayerProgress& p = PlayerProgress::Instance();
  // An unset upgrade level reads as 1, so this stores 2 for World_1 and World_2 still reads 1.
  p.ToolsLevel(p.ToolsLevel() + 1);
  p.GarbageLevel(p.GarbageLevel() + 1);
  p.PlayerLevel(7);
  PlayerPrefs::SetString("SecenesType", "World_2");
  EXPECT_EQ(p.ToolsLevel(), 1);
  EXPECT_EQ(p.GarbageLevel(), 1);
  EXPECT_EQ(p.PlayerLevel(), 7);
  PlayerPrefs::SetString("SecenesType", "World_1");
  EXPECT_EQ(p.ToolsLevel(), 2);
  EXPECT_EQ(p.GarbageLevel(), 2);
}

TEST_F(Progression, LimitsAreFixed) {
  PlayerProgress& p = PlayerProgress::Instance();
  EXPECT_EQ(p.TopPlayerLevel(), GameLimits::kTopPlayerLevel);
  EXPECT_EQ(p.ProgressMaxNumber(), 100);
  EXPECT_EQ(p.TopUpgradeLevel(), GameLimits::kTopUpgradeLevel);
}

}  // namespace
