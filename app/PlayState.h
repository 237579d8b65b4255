#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tables/GameLimits.h"

// The progress a balance run looks at, read from the store: what the player
// would see of every world at this moment.
struct PlayState {
  static constexpr int kWorlds = GameLimits::kWorlds;
  static constexpr int kUpgradeTop = GameLimits::kTopUpgradeLevel;
  static constexpr int kDecorationTop = GameLimits::kTopDecorationLevel;

  // Every track a world's coins buy, upgrades first.
  enum Track { Tools, Speed, Garbage, Streetlamp, Bus };
  static constexpr int kTracks = 5;
  static const char* TrackName(int track);
  static int TrackTop(int track);

  struct World {
    float coins = 0;
    std::array<int, kTracks> levels{1, 1, 1, 1, 1};
  };

  int world = 1;  // the current world, 1 to 4
  int playerLevel = 1;
  float accumulator = 0;    // the level-up bar's coins
  std::int64_t target = 0;  // what the bar needs at this player level
  std::array<World, kWorlds> worlds;
  int videosShown = 0;  // counted by the game since the save began
  int interstitialsShown = 0;

  static PlayState Read();
  static std::string WorldName(int world);  // "World_1" for 1
  // Every track of `world` at its top level.
  bool EverythingBought(int world) const;
};
