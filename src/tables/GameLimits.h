#pragma once

#include <array>
#include <optional>

// The game's fixed limits, the same in every world; the tables must reach them.
namespace GameLimits {

inline constexpr int kTopUpgradeLevel = 20;    // tools, speed and garbage
inline constexpr int kTopDecorationLevel = 5;  // streetlamp and bus
inline constexpr int kTopPlayerLevel = 35;

inline constexpr int kWorlds = 4;  // World_1 to World_4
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
