#include "services/AttributionEvents.h"

namespace {

bool IsAdMilestone(int count) {
  return count == 3 || count == 5 || count == 7 || count == 9;
}

}  // namespace

std::optional<AttributionEvent> AdCountMilestone(bool interstitial, int count) {
  if (!IsAdMilestone(count)) return std::nullopt;
  const std::string n = std::to_string(count);
  if (interstitial) {
    // Every interstitial milestone goes out under the first one's name; the
    // entry tells them apart.
    return AttributionEvent{"interstitial_ad_3", "用户看" + n + "个插屏", n};
  }
  return AttributionEvent{"reward_ad_" + n, "用户看" + n + "个激励视频", n};
}

std::optional<AttributionEvent> PlayTimeMilestone(int minute) {
  if (minute < 3 || minute > 23 || minute % 2 == 0) return std::nullopt;
  const std::string m = std::to_string(minute);
  return AttributionEvent{"usetime_" + m, "用户时长" + m + "分钟", "usetime_" + m};
}
