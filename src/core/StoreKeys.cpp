#include "core/StoreKeys.h"

#include <array>
#include <cstddef>
#include <deque>
#include <utility>
#include <variant>

#include "core/StoredValues.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/GameLimits.h"

namespace StoreKeys {

namespace {

// The current world's name where the store holds it (valid until the next
// write), as PlayerPrefs would read it: the world is read at every access to
// a per-world key.
const std::string& StoredWorld() {
  static const std::string key = WorldId;
  static const std::string fallback = DefaultWorld;
  const platform::StoredValue* value = platform::PlayerPrefs::store().Find(key);
  if (!value) return fallback;
  if (const std::string* name = std::get_if<std::string>(value)) return *name;
  StoredValues::Text(key, value, fallback);  // for its warning: a number names no world
  return fallback;
}

std::map<std::string, KeyKind> MakeAllKeys() {
  std::map<std::string, KeyKind> keys = {
      {WorldId, KeyKind::Text},
      {Percent, KeyKind::Float},
      {CurrentLv, KeyKind::Int},
      {OfflineRewardDataTime, KeyKind::Text},
      {IsAudioOnOff, KeyKind::Text},
      {IsVibrationOnOff, KeyKind::Text},
      {EventPopAdCount, KeyKind::Int},
      {EventVideoPopAdCount, KeyKind::Int},
      {EventStatisticsTimer, KeyKind::Float},
  };
  const std::pair<const char*, KeyKind> perWorld[] = {
      {CurrentCoinsPrefix, KeyKind::Float},  {ToolsLvPrefix, KeyKind::Int},
      {SpeedLvPrefix, KeyKind::Int},         {GarbageLvPrefix, KeyKind::Int},
      {MinuteRewardPrefix, KeyKind::Float},  {IsPlayAdFivePrefix, KeyKind::Text},
      {IsPlayAdFifteenPrefix, KeyKind::Text}};
  for (int w = 1; w <= GameLimits::kWorlds; ++w) {
    const auto world = static_cast<::WorldId>(w);
    for (const auto& [prefix, kind] : perWorld) keys.emplace(prefix + WorldIdName(world), kind);
    for (const Ornamental kind : {Ornamental::streetlamp, Ornamental::bus}) {
      keys.emplace(DecorationLevelKey(kind, world), KeyKind::Int);
    }
    keys.emplace(VenueLevelKey(venueType::character, world), KeyKind::Int);
  }
  return keys;
}

}  // namespace

const std::map<std::string, KeyKind>& AllKeys() {
  static const std::map<std::string, KeyKind> keys = MakeAllKeys();
  return keys;
}

const std::string& CurrentWorld() {
  return StoredWorld();
}

const std::string& WorldKey(const char* prefix) {
  // The per-world prefixes above are fixed texts, known by their address
  // alone; their keys in the current world are kept until it changes. Any
  // other text is looked up by its letters.
  static constexpr std::array kPrefixes{
      CurrentCoinsPrefix, ToolsLvPrefix,      SpeedLvPrefix,        GarbageLvPrefix,
      MinuteRewardPrefix, IsPlayAdFivePrefix, IsPlayAdFifteenPrefix};
  static std::string world;
  static std::array<const std::string*, kPrefixes.size()> keys{};
  const std::string& stored = StoredWorld();
  if (stored != world) {
    world = stored;
    keys = {};
  }
  for (std::size_t i = 0; i < kPrefixes.size(); ++i) {
    if (kPrefixes[i] != prefix) continue;
    if (!keys[i]) keys[i] = &WorldKey(prefix, world);
    return *keys[i];
  }
  return WorldKey(prefix, world);
}

const std::string& WorldKey(const char* prefix, const std::string& world) {
  struct Built {
    std::string prefix;
    std::string key;
  };
  struct World {
    std::string name;
    std::deque<Built> keys;
  };
  // A few worlds times a few prefixes; deques keep the keys handed out in place.
  static std::deque<World> worlds;
  // The world asked for last is nearly always the one asked for again.
  static World* last = nullptr;
  World* found = last && last->name == world ? last : nullptr;
  for (auto known = worlds.begin(); !found && known != worlds.end(); ++known) {
    if (known->name == world) found = &*known;
  }
  if (!found) found = &worlds.emplace_back(World{world, {}});
  last = found;
  for (const Built& known : found->keys) {
    if (known.prefix == prefix) return known.key;
  }
  return found->keys.emplace_back(Built{prefix, prefix + world}).key;
}

namespace {

// A key per kind and world, made at its first use. Both are small enums; a
// value outside the named ones reads as their "none", as its name does.
template <auto Last, class Kind, class NameOf>
const std::string& KindWorldKey(Kind kind, ::WorldId world, NameOf nameOf) {
  constexpr auto Kinds = static_cast<std::size_t>(Last) + 1;
  constexpr auto kWorlds = static_cast<std::size_t>(::WorldId::World_4) + 1;
  static std::array<std::array<std::string, kWorlds>, Kinds> keys;
  auto k = static_cast<std::size_t>(kind);
  auto w = static_cast<std::size_t>(world);
  if (k >= Kinds) k = 0;
  if (w >= kWorlds) w = 0;
  std::string& key = keys[k][w];
  if (key.empty()) key = nameOf(kind) + "_" + WorldIdName(world);
  return key;
}

}  // namespace

const std::string& DecorationLevelKey(Ornamental kind, ::WorldId world) {
  return KindWorldKey<Ornamental::bus>(kind, world, OrnamentalName);
}

const std::string& VenueLevelKey(venueType kind, ::WorldId world) {
  return KindWorldKey<venueType::character>(kind, world, venueTypeName);
}

}  // namespace StoreKeys
