/*
 * Checks the clock as each frame ends and saves PlayerPrefs once the interval since the last save
 * has passed.
 */
#include "platform/store/CommitBatch.h"

#include <chrono>
#include <utility>

#include "platform/store/PlayerPrefs.h"

namespace platform {

namespace {
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

CommitBatch::CommitBatch(double interval, WallClock clock)
    : interval_(interval),
      clock_(clock ? std::move(clock) : WallClock(SteadySeconds)),
      lastCommit_(clock_()) {}

void CommitBatch::FrameEnded() {
  if (clock_() - lastCommit_ >= interval_) Now();
}

void CommitBatch::Now() {
  PlayerPrefs::Save();
  // Read after Save, so a slow save does not use up the next interval.
  lastCommit_ = clock_();
}

}  // namespace platform
