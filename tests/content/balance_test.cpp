#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "content/CityLayout.h"
#include "content/GameSceneFixture.h"
#include "content/GarbageContent.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/DateTime.h"
#include "support/CaseName.h"
#include "tables/DataController.h"

namespace {

using content_testing::GameSceneTest;

// The balance tables promise a pace (data/tables/README.md) worked out from
// a model of the city's income; these hold the real scene to that model.
class Balance : public GameSceneTest {
 protected:
  // Garbage payouts (one floating number each) made while `seconds` pass.
  std::size_t PayoutsIn(float seconds) {
    std::size_t payouts = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
      Frame();
      for (const auto& number : City().NumberListPool) {
        if (number && number->serial() >= nextNumber_) {
          nextNumber_ = number->serial() + 1;
          ++payouts;
        }
      }
    }
    return payouts;
  }

 private:
  std::uint64_t nextNumber_ = 0;
};

TEST_F(Balance, AMinuteOfPlayAffordsTheCheapestUpgrade) {
  Build();
  Seconds(60.0f);
  const DataController& tables = DataController::Instance();
  const float cheapest =
      std::min({tables.ToolsDataList.at(1).LvPice, tables.CitySpeedDataList.at(1).LvPice,
                tables.GarbageDataList.at(1).LvPice});
  // An upgrade needs a balance above its price.
  EXPECT_GT(CoinsController::Instance().Coins(), cheapest);
}

struct IncomeCase {
  int tools;
  int speed;
  int garbage;
};

std::ostream& operator<<(std::ostream& out, const IncomeCase& c) {
  return out << "tools " << c.tools << ", speed " << c.speed << ", garbage " << c.garbage;
}

class GarbageIncome : public Balance, public ::testing::WithParamInterface<IncomeCase> {};

// The model: the city scrolls C(S) a frame; a tile passes every 153 of it
// and carries two payable items per garbage level reached.
TEST_P(GarbageIncome, MatchesTheModelTheTablesArePricedBy) {
  const IncomeCase& c = GetParam();
  StoreLevels(c.tools, c.speed, c.garbage);
  Build();
  Seconds(20.0f);  // past the first tile, which starts half past the crew
  constexpr float kWindow = 120.0f;
  const std::size_t payouts = PayoutsIn(kWindow);

  const float scroll = DataController::Instance().CitySpeedDataList.at(c.speed).CitySpeeds;
  const float tiles = kWindow * kFramesPerSecond * scroll / content::layout::kTileLength;
  const float perTile = static_cast<float>(content::kItemsPerLevel * c.garbage);
  // Whole tiles pass: the count may be off by one tile's worth.
  EXPECT_NEAR(static_cast<float>(payouts), tiles * perTile, perTile + 1.0f);
}

// An offline row's amounts are for the first levels: what the player is
// offered grows with the income the world's levels earn, so an absence is
// worth the same seconds of garbage income wherever the player left.
TEST_P(GarbageIncome, AnAbsenceIsWorthTheSameSecondsOfIncomeAtEveryLevel) {
  const IncomeCase& c = GetParam();
  StoreLevels(c.tools, c.speed, c.garbage);
  platform::PlayerPrefs::SetString(
      "OfflineRewardDataTime",
      (platform::Clock::Now() + platform::TimeSpan::FromSeconds(-3 * 3600)).Format());
  Build();
  const auto& offered = PlayerProgress::Instance().ChosenOfflineReward();
  ASSERT_TRUE(offered);
  const DataController& tables = DataController::Instance();
  const OfflineRewardData& row = tables.OfflineRewardDataList.at(offered->Id);
  EXPECT_FLOAT_EQ(offered->OfflineReward / offered->OfflineBaseReward,
                  row.OfflineReward / row.OfflineBaseReward);

  // Garbage income at the first levels, by the model the other tests hold.
  const float firstIncome = kFramesPerSecond * tables.CitySpeedDataList.at(1).CitySpeeds /
                            content::layout::kTileLength * content::kItemsPerLevel *
                            tables.ToolsDataList.at(1).BasePrice;
  const float worthSeconds = row.OfflineBaseReward / firstIncome;

  Seconds(20.0f);
  constexpr float kWindow = 120.0f;
  const float earned = static_cast<float>(PayoutsIn(kWindow)) * ToolValue();
  const float perTile = static_cast<float>(content::kItemsPerLevel * c.garbage) * ToolValue();
  EXPECT_NEAR(earned, offered->OfflineBaseReward / worthSeconds * kWindow, perTile + ToolValue());
}

INSTANTIATE_TEST_SUITE_P(Levels, GarbageIncome,
                         ::testing::Values(IncomeCase{1, 1, 1}, IncomeCase{5, 1, 5},
                                           IncomeCase{1, 10, 10}, IncomeCase{12, 20, 20}),
                         testing_support::PrintedName());

}  // namespace
