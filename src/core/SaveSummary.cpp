/*
 * Builds a summary from a given set of store entries instead of the live store, passing the player
 * level and the coins through SaveRepair. A missing key falls back to a default: level 1, no
 * coins, the default world, an empty leave time.
 */
#include "core/SaveSummary.h"

#include <cstdint>

#include "core/SaveRepair.h"
#include "core/SharedTypes.h"
#include "core/StoreKeys.h"
#include "core/StoredValues.h"

namespace {

// Points into the entries, so the result must not outlive them; null when the key is absent.
const platform::StoredValue* Find(const platform::StoreEntries& entries, const std::string& key) {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

SaveSummary SaveSummary::Of(const platform::StoreEntries& entries) {
  SaveSummary summary;
  summary.playerLevel = SaveRepair::Level(
      StoreKeys::CurrentLv,
      StoredValues::Int(StoreKeys::CurrentLv, Find(entries, StoreKeys::CurrentLv), 1),
      GameLimits::kTopPlayerLevel);
  summary.worldsOpen = 0;
  for (int world = 1; world <= GameLimits::kWorlds; ++world) {
    if (summary.playerLevel >= *GameLimits::WorldUnlockLevel(world)) ++summary.worldsOpen;
    const std::string key = StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix,
                                                WorldIdName(static_cast<WorldId>(world)));
    // Worlds count from 1 and slots from 0, so world 1 fills slot 0.
    summary.coins[static_cast<std::size_t>(world - 1)] =
        SaveRepair::Amount(key, StoredValues::Float(key, Find(entries, key), 0.0f));
  }
  summary.currentWorld = StoredValues::Text(StoreKeys::WorldId, Find(entries, StoreKeys::WorldId),
                                            StoreKeys::DefaultWorld);
  summary.leftAt = StoredValues::Text(StoreKeys::OfflineRewardDataTime,
                                      Find(entries, StoreKeys::OfflineRewardDataTime), "");
  return summary;
}
