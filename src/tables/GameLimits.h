#pragma once

#include <array>
#include <optional>

// The game's fixed limits, the same in every world; the tables must reach them.
namespace GameLimits {

inline constexpr int kTopUpgradeLevel = 20;    // tools, speed and garbage
inline constexpr int kTopDecorationLevel = 5;  // streetlamp and bus
inline constexpr int kTopPlayerLevel = 35;

inline constexpr int kWorlds = 4;  // World_1 to World_4

// The largest value the tables may give to a price, a payout or an income: far
// above any the game's balance uses, and low enough that a lifetime of payouts
// with every bonus multiplied in stays a finite float.
inline constexpr double kTopPrice = 1e15;
// The largest multiple a world may apply to a shared price.
inline constexpr double kTopPriceMultiple = 1e4;
// The fastest city the scroller and its tweens run: well above the tables'
// top speed, far below where a frame's step stops being a small one.
inline constexpr double kTopCitySpeed = 100;
// The shortest and longest bus income intervals, in seconds; a shorter one
// would pay many times a frame.
inline constexpr double kShortestIncomeInterval = 0.5;
inline constexpr double kLongestIncomeInterval = 86400;
// The streetlamp's bonus to the city speed, and the percent it is shown as.
inline constexpr double kTopScrollBonus = kTopCitySpeed;
inline constexpr double kTopBonusPercent = 10000;
// The longest time away an offline reward can ask for: ten years, in seconds.
inline constexpr double kLongestAway = 10.0 * 366 * 24 * 3600;

// The player level each world needs, World_1 to World_4.
inline constexpr std::array<int, kWorlds> kWorldUnlockLevels = {1, 15, 25, 35};

// The level world number `world` (1 to 4) needs; none for a number that is no
// world.
inline std::optional<int> WorldUnlockLevel(int world) {
  const int index = world - 1;
  if (index < 0 || index >= static_cast<int>(kWorldUnlockLevels.size())) return std::nullopt;
  return kWorldUnlockLevels[index];
}

}  // namespace GameLimits
