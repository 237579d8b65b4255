#include "PlayState.h"

#include "core/SharedTypes.h"
#include "core/StoreKeys.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/DataController.h"

using platform::PlayerPrefs;

namespace {

// The key each track's level is stored under, in the given world.
std::string LevelKey(int track, int worldNumber) {
  const auto scenes = static_cast<SecenesType>(worldNumber);
  const std::string world = SecenesTypeName(scenes);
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
      return StoreKeys::DecorationLevelKey(Ornamental::bus, scenes);
  }
}

}  // namespace

const char* PlayState::TrackName(int track) {
  static constexpr const char* names[kTracks] = {"tools", "speed", "garbage", "streetlamp", "bus"};
  return names[track];
}

int PlayState::TrackTop(int track) {
  return track >= Streetlamp ? kDecorationTop : kUpgradeTop;
}

std::string PlayState::WorldName(int world) {
  return SecenesTypeName(static_cast<SecenesType>(world));
}

PlayState PlayState::Read() {
  PlayState state;
  const std::string current = StoreKeys::CurrentWorld();
  for (int w = 0; w < kWorlds; ++w) {
    const std::string name = WorldName(w + 1);
    if (name == current) state.world = w + 1;
    World& world = state.worlds[static_cast<std::size_t>(w)];
    world.coins = PlayerPrefs::GetFloat(StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix, name));
    for (int t = 0; t < kTracks; ++t) {
      world.levels[static_cast<std::size_t>(t)] = PlayerPrefs::GetInt(LevelKey(t, w + 1), 1);
    }
  }
  state.playerLevel = PlayerPrefs::GetInt(StoreKeys::CurrentLv, 1);
  state.accumulator = PlayerPrefs::GetFloat(StoreKeys::Percent);
  const auto& levels = DataController::Instance().levelUpDatas;
  if (const auto row = levels.find(state.playerLevel); row != levels.end()) {
    state.target = row->second.LvExperience;
  }
  state.videosShown = PlayerPrefs::GetInt(StoreKeys::EventVedioPopAdCount, 0);
  state.interstitialsShown = PlayerPrefs::GetInt(StoreKeys::EventPopAdCount, 0);
  return state;
}

bool PlayState::EverythingBought(int world) const {
  const World& w = worlds[static_cast<std::size_t>(world - 1)];
  for (int t = 0; t < kTracks; ++t) {
    if (w.levels[static_cast<std::size_t>(t)] < TrackTop(t)) return false;
  }
  return true;
}
