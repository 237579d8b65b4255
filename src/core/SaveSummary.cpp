#include "core/SaveSummary.h"

#include <cstdint>

#include "core/SaveRepair.h"
#include "core/SharedTypes.h"
#include "core/StoreKeys.h"

namespace {

template <typename T>
T ValueOr(const platform::StoreEntries& entries, const std::string& key, T fallback) {
  const auto found = entries.find(key);
  if (found == entries.end()) return fallback;
  // A value of another kind reads as the default, as PlayerPrefs reads it.
  const T* typed = std::get_if<T>(&found->second);
  return typed ? *typed : fallback;
}

}  // namespace

SaveSummary SaveSummary::Of(const platform::StoreEntries& entries) {
  SaveSummary summary;
  summary.playerLevel = SaveRepair::Level(StoreKeys::CurrentLv,
                                          ValueOr<std::int32_t>(entries, StoreKeys::CurrentLv, 1),
                                          GameLimits::kTopPlayerLevel);
  summary.worldsOpen = 0;
  for (int world = 1; world <= GameLimits::kWorlds; ++world) {
    if (summary.playerLevel >= *GameLimits::WorldUnlockLevel(world)) ++summary.worldsOpen;
    const std::string key = StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix,
                                                WorldIdName(static_cast<WorldId>(world)));
    summary.coins[static_cast<std::size_t>(world - 1)] =
        SaveRepair::Amount(key, ValueOr<float>(entries, key, 0.0f));
  }
  summary.currentWorld = ValueOr<std::string>(entries, StoreKeys::WorldId, StoreKeys::DefaultWorld);
  summary.leftAt = ValueOr<std::string>(entries, StoreKeys::OfflineRewardDataTime, "");
  return summary;
}
