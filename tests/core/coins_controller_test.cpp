/*
 * Drives the coin balance through the shared CoinsController and checks both what lands in
 * PlayerPrefs and what listeners hear. The Wallet fixture subscribes to the change event, so a
 * test can compare the exact run of announcements a call causes. The balance sits under a key
 * ending in the current world, while the accumulator has one key for all worlds. The last test
 * needs no fixture, as the amount formatter is a static function of the count.
 */
#include "core/CoinsController.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/store/PlayerPrefs.h"
#include "support/Fresh.h"

namespace {

using platform::PlayerPrefs;

class Wallet : public testing_support::Fresh {
 protected:
  // Subscribing here, before the test body runs, means the list starts with the body's first call.
  Wallet() {
    CoinsController::Instance().CoinsCounterChangeEvent().Add(
        [this](float coins) { announced.push_back(coins); });
  }
  std::vector<float> announced;
};

TEST_F(Wallet, FreshInstallationHoldsNothing) {
  EXPECT_EQ(CoinsController::Instance().Coins(), 0.0f);
  EXPECT_EQ(CoinsController::Instance().TempCoins(), 0.0f);
  EXPECT_EQ(CoinsController::GetCoinUnitNumber(0), "0.00");
}

TEST_F(Wallet, IncreaseAnnouncesTheReadTheWriteAndTheRefresh) {
  PlayerPrefs::SetFloat("currentCoins_World_1", 5);
  CoinsController::Instance().IncreaseCoins(10, false);
  EXPECT_EQ(PlayerPrefs::GetFloat("currentCoins_World_1"), 15.0f);
  EXPECT_EQ(announced, (std::vector<float>{5, 15}));

  announced.clear();
  // Passing true adds the refresh read and its repeat, so the three entries are the opening read
  // plus those two.
  CoinsController::Instance().IncreaseCoins(0, true);
  // Writing the value it already holds stores nothing and announces nothing for the write.
  EXPECT_EQ(announced, (std::vector<float>{15, 15, 15}));
}

TEST_F(Wallet, DecreaseStopsAtZero) {
  // 30 - 50 would be -20; the stored balance is held at 0.
  PlayerPrefs::SetFloat("currentCoins_World_1", 30);
  CoinsController::Instance().DecreaseCoins(50, true);
  EXPECT_EQ(PlayerPrefs::GetFloat("currentCoins_World_1"), 0.0f);
  // read 30, write 0, the read after the write, then the refresh read and its repeat
  EXPECT_EQ(announced, (std::vector<float>{30, 0, 0, 0, 0}));
}

TEST_F(Wallet, BalanceBelongsToTheCurrentWorldAndTheAccumulatorToAll) {
  CoinsController& wallet = CoinsController::Instance();
  wallet.IncreaseCoins(40, false);
  wallet.TempCoins(12);
  // The world is looked up again on each call, so changing this string is enough to switch
  // balances.
  PlayerPrefs::SetString("SecenesType", "World_2");
  EXPECT_EQ(wallet.Coins(), 0.0f);
  EXPECT_EQ(wallet.TempCoins(), 12.0f);
  wallet.IncreaseCoins(3, false);
  EXPECT_EQ(PlayerPrefs::GetFloat("currentCoins_World_1"), 40.0f);
  PlayerPrefs::SetString("SecenesType", "World_1");
  EXPECT_EQ(wallet.Coins(), 40.0f);
}

TEST_F(Wallet, ManySmallPayoutsIntoALargeBalanceAddUpToWhatWasPaid) {
  // 2^25: floats here are 4 apart, so each payout of 139 alone would land on +140.
  constexpr float kLarge = 33554432.0f;
  CoinsController& wallet = CoinsController::Instance();
  PlayerPrefs::SetFloat("currentCoins_World_1", kLarge);
  // 139 lies between the multiples 136 and 140, so 1000 separately rounded payouts would add
  // 140000 instead of 139000.
  for (int i = 0; i < 1000; ++i) wallet.IncreaseCoins(139, false);
  EXPECT_EQ(wallet.Coins(), kLarge + 139000.0f);

  // A balance set since, or another world's, owes nothing to that rounding.
  wallet.IncreaseCoins(139, false);  // leaves a rounding behind
  PlayerPrefs::SetFloat("currentCoins_World_1", 100.0f);
  // The previous payout stored 140 for 139, one too many. Carrying that correction over would give
  // 109 here.
  wallet.IncreaseCoins(10, false);
  EXPECT_EQ(wallet.Coins(), 110.0f);
  PlayerPrefs::SetFloat("currentCoins_World_1", kLarge);
  wallet.IncreaseCoins(139, false);
  PlayerPrefs::SetString("SecenesType", "World_2");
  // The same leftover of one must not cross worlds, or this would read 9.
  wallet.IncreaseCoins(10, false);
  EXPECT_EQ(wallet.Coins(), 10.0f);
}

TEST_F(Wallet, AccumulatorIsStoredUnclamped) {
  CoinsController::Instance().TempCoins(-4);
  EXPECT_EQ(PlayerPrefs::GetFloat("percent"), -4.0f);
}

// The unit is chosen before rounding, so 999.999 stays in K and shows as 1000.00K. Zero and
// negative counts get no unit, and from 1000000000 up the text is fixed. 0.005f is slightly below
// 0.005 in binary yet must show 0.01, so exact binary rounding would fail that row.
TEST(AmountFormat, CountsInThousandsWithTwoDecimals) {
  const struct {
    float count;
    const char* shown;
  } cases[] = {
      {0, "0.00"},
      {-3.5f, "-3.50"},
      {5, "5.00K"},
      {2.345f, "2.35K"},
      {250, "250.00K"},
      {999.99f, "999.99K"},
      {999.999f, "1000.00K"},
      {1000, "1.00M"},
      {1500, "1.50M"},
      {999999, "1000.00M"},
      {1000000, "1.00B"},
      {2500000, "2.50B"},
      {999999872.0f, "1000.00B"},
      {1000000000, "999999"},
      {3000000000.0f, "999999"},
      {0.004f, "0.00K"},
      {0.005f, "0.01K"},
      {-0.001f, "0.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CoinsController::GetCoinUnitNumber(c.count), c.shown) << "count " << c.count;
  }
}

}  // namespace
