#pragma once

#include <array>

#include "tables/GameLimits.h"

// Where a payout comes from, for balance measurements.
enum class IncomeSource {
  Garbage,        // swept-up items, at the single rate
  Cars,           // convoy cars reaching the route's end, at the single rate
  Buses,          // decoration income
  FlyingBonus,    // the flying bonus after its video
  LevelUp,        // level-up claims, plain or after a video
  MinuteOffers,   // the doubled part of garbage and car payouts
  OfflineReward,  // the reward for time away, plain or after a video
};
inline constexpr int kIncomeSourceCount = 7;

// Coins paid by source into each world, counted where the game pays them.
// The game only adds to it; a balance run takes the sums out as it goes.
class IncomeTally {
 public:
  static constexpr int kWorlds = GameLimits::kWorlds;
  // Coins by world (World_1 first), then by source.
  using Sums = std::array<std::array<double, kIncomeSourceCount>, kWorlds>;

  static IncomeTally& Instance();

  // `amount` paid into the current world's balance.
  static void Paid(IncomeSource source, float amount);
  // `single` times `multiple` paid: the single rate to `source`, the rest to
  // the minute offers' double income.
  static void PaidWithOffer(IncomeSource source, float single, float multiple);

  // The sums since the last take, which start again from zero.
  Sums Take();

 private:
  Sums sums_{};
};

const char* IncomeSourceName(IncomeSource source);
