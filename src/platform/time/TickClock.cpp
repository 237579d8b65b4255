/*
 * Accumulates frame time into steps, ticking at most once per call.
 */
#include "platform/time/TickClock.h"

namespace platform {

bool TickClock::Advance(float frameSeconds) {
  elapsed_ += frameSeconds;
  if (elapsed_ < step_) return false;
  elapsed_ = 0;
  ++ticks_;
  return true;
}

}  // namespace platform
