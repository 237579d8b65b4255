#pragma once

#include <string>

#include "platform/time/DateTime.h"

// Stores local date-times as text ("yyyy-MM-dd HH:mm:ss") and measures the
// time since one.
class TimerSpans {
 public:
  static TimerSpans& Instances();

  void SaveDateTime(const std::string& key, platform::DateTime _time);
  // The stored date-time, or now when the key is absent. A stored text that
  // does not read as a date-time also counts as now, with a warning, so a
  // damaged value never pays an offline reward.
  platform::DateTime GetDateTime(const std::string& key);
  // The absolute time between `_time` and now.
  platform::TimeSpan TimerDuration(platform::DateTime _time);

 private:
  // Kept between writes: the leave time is written every second.
  std::string text_;
};
