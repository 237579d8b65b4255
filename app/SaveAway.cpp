#include "SaveAway.h"

#include "core/StoreKeys.h"
#include "platform/store/PlayerPrefs.h"

std::optional<platform::DateTime> SaveAway::StoredLeaveTime() {
  return platform::DateTime::Parse(
      platform::PlayerPrefs::GetString(StoreKeys::OfflineRewardDataTime, ""));
}

platform::DateTime StartAfterLeaving(platform::DateTime clock,
                                     const std::optional<platform::DateTime>& leftAt) {
  return leftAt && *leftAt > clock ? *leftAt : clock;
}
