#pragma once

#include <array>
#include <string>

#include "platform/store/KeyValueStore.h"
#include "tables/GameLimits.h"

// What a save holds that a player recognises it by, read as the game would
// read it (a level beyond the top reads as the top, coins that are not a
// number as none): shown before an import replaces the save in use.
struct SaveSummary {
  int playerLevel = 1;
  int worldsOpen = 1;
  std::array<float, GameLimits::kWorlds> coins{};  // World_1 to World_4
  std::string currentWorld;
  // When the save's game was last left, as stored; empty when never.
  std::string leftAt;

  static SaveSummary Of(const platform::StoreEntries& entries);
};
