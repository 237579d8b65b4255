/*
 * Takes a snapshot of the player's progress from the store. Read goes through every world and
 * track, builds each value's key, and passes coins, levels and the level-up bar through SaveRepair
 * before keeping them; the two ad counts are taken as stored. World numbers start at 1 while the
 * arrays start at 0, so the code shifts by one between them.
 */
#include "PlayState.h"

#include "core/SaveRepair.h"
#include "core/SharedTypes.h"
#include "core/StoreKeys.h"
#include "core/StoredValues.h"
#include "tables/DataController.h"

namespace {

// The key each track's level is stored under, in the given world.
std::string LevelKey(int track, int worldNumber) {
  // `worldNumber` starts at 1. Upgrade keys are built from the world's name, decoration keys from
  // its id.
  const auto scenes = static_cast<WorldId>(worldNumber);
  const std::string world = WorldIdName(scenes);
  switch (track) {
    case PlayState::Tools:
      return StoreKeys::WorldKey(StoreKeys::ToolsLvPrefix, world);
    case PlayState::Speed:
      return StoreKeys::WorldKey(StoreKeys::SpeedLvPrefix, world);
    case PlayState::Garbage:
      return StoreKeys::WorldKey(StoreKeys::GarbageLvPrefix, world);
    case PlayState::Streetlamp:
      return StoreKeys::DecorationLevelKey(Ornamental::streetlamp, scenes);
    default:
      // Bus lands here, and so would a track added to the enum without its own case: it would
      // silently share the bus's key.
      return StoreKeys::DecorationLevelKey(Ornamental::bus, scenes);
  }
}

}  // namespace

const char* PlayState::TrackName(int track) {
  static constexpr const char* names[kTracks] = {"tools", "speed", "garbage", "streetlamp", "bus"};
  // The index is not checked: `track` must be from 0 to kTracks - 1, and the names must stay in
  // the enum's order.
  return names[track];
}

int PlayState::TrackTop(int track) {
  // Relies on the enum listing the upgrades before the decorations. Speed (1) gets kUpgradeTop,
  // Bus (4) gets kDecorationTop.
  return track >= Streetlamp ? kDecorationTop : kUpgradeTop;
}

std::string PlayState::WorldName(int world) {
  return WorldIdName(static_cast<WorldId>(world));
}

PlayState PlayState::Read() {
  PlayState state;
  const std::string current = StoreKeys::CurrentWorld();
  for (int w = 0; w < kWorlds; ++w) {
    const std::string name = WorldName(w + 1);
    // If the stored name matches none of the worlds, state.world keeps its default of 1.
    if (name == current) state.world = w + 1;
    World& world = state.worlds[static_cast<std::size_t>(w)];
    const std::string coinsKey = StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix, name);
    world.coins = SaveRepair::Amount(coinsKey, StoredValues::Float(coinsKey, 0.0f));
    for (int t = 0; t < kTracks; ++t) {
      const std::string key = LevelKey(t, w + 1);
      world.levels[static_cast<std::size_t>(t)] =
          SaveRepair::Level(key, StoredValues::Int(key, 1), TrackTop(t));
    }
  }
  // Read as the game reads them, so that a damaged save reports what is played.
  const auto& levels = DataController::Instance().LevelUpDataList;
  // The number of rows in the level table serves as the highest player level.
  state.playerLevel =
      SaveRepair::Level(StoreKeys::CurrentLv, StoredValues::Int(StoreKeys::CurrentLv, 1),
                        static_cast<int>(levels.size()));
  state.accumulator =
      SaveRepair::Amount(StoreKeys::Percent, StoredValues::Float(StoreKeys::Percent, 0.0f));
  // A level without a row leaves the target at 0.
  if (const auto row = levels.find(state.playerLevel); row != levels.end()) {
    state.target = row->second.LvExperience;
  }
  state.videosShown = StoredValues::Int(StoreKeys::EventVideoPopAdCount, 0);
  state.interstitialsShown = StoredValues::Int(StoreKeys::EventPopAdCount, 0);
  return state;
}

bool PlayState::EverythingBought(int world) const {
  // World 1 is at index 0. The caller must pass 1 to kWorlds, as nothing here checks it.
  const World& w = worlds[static_cast<std::size_t>(world - 1)];
  for (int t = 0; t < kTracks; ++t) {
    if (w.levels[static_cast<std::size_t>(t)] < TrackTop(t)) return false;
  }
  return true;
}
