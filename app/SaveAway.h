#pragma once

#include <optional>

#include "platform/time/DateTime.h"

// How long a save was away when a session started on it.
struct SaveAway {
  platform::DateTime leftAt;  // the leave time the save holds
  platform::DateTime start;   // the session's start on the game's clock

  // The store's leave time, or nothing for a save never left or one whose
  // leave time does not read as a date-time.
  static std::optional<platform::DateTime> StoredLeaveTime();

  // Seconds from the leave time to the start; negative for a leave time
  // after the start, which the game pays as its absolute value.
  double Seconds() const { return (start - leftAt).TotalSeconds(); }
};

// Where a run on a save starts its clock: at the later of `clock` and the
// save's leave time, so that a run never leaves a save left in the future.
platform::DateTime StartAfterLeaving(platform::DateTime clock,
                                     const std::optional<platform::DateTime>& leftAt);
