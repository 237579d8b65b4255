#pragma once

#include <functional>

namespace platform {

// Frames that each change a saved value share one commit: the store is
// committed at the end of a frame only once `interval` seconds of wall time
// have passed since the last commit. A process killed outright loses at most
// that last interval; a pause or a quit commits at once (Now).
class CommitBatch {
 public:
  // Seconds on a steady clock.
  using WallClock = std::function<double()>;
  static constexpr double kInterval = 0.5;

  explicit CommitBatch(double interval = kInterval, WallClock clock = {});

  // Commits the store in use when the interval has passed.
  void FrameEnded();
  // Commits the store in use, and starts the interval again.
  void Now();

 private:
  double interval_;
  WallClock clock_;
  double lastCommit_;
};

}  // namespace platform
