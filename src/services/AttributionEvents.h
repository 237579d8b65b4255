#pragma once

#include <optional>
#include <string>

// A rich event for the attribution analytics, with its one entry.
struct AttributionEvent {
  std::string name;
  std::string key;
  std::string value;

  bool operator==(const AttributionEvent&) const = default;
};

// The milestone sent when the shown-ad count reaches `count` (3, 5, 7 or 9);
// nothing for any other count.
std::optional<AttributionEvent> AdCountMilestone(bool interstitial, int count);

// The milestone sent when play time reaches `minute` (odd minutes 3 to 23);
// nothing for any other minute.
std::optional<AttributionEvent> PlayTimeMilestone(int minute);
