/*
 * Reads the moment a save was last left and picks a session start that is not before it.
 */
#include "SaveAway.h"

#include "core/StoreKeys.h"
#include "core/StoredValues.h"

std::optional<platform::DateTime> SaveAway::StoredLeaveTime() {
  return platform::DateTime::Parse(StoredValues::Text(StoreKeys::OfflineRewardDataTime, ""));
}

platform::DateTime StartAfterLeaving(platform::DateTime clock,
                                     const std::optional<platform::DateTime>& leftAt) {
  // A clock at 10:00 with a leave time of 12:00 gives 12:00; without a leave time the clock
  // stands.
  return leftAt && *leftAt > clock ? *leftAt : clock;
}
