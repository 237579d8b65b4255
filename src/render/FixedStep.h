#pragma once

#include "platform/time/FrameStep.h"

namespace render {

// Steps the game at a fixed rate whatever the drawing costs: the time each
// drawn frame took is saved up and paid out in whole steps, several for one
// frame when drawing falls behind, but at most a few, so a stall (a drag of
// the window) drops time rather than spiralling.
class FixedStep {
 public:
  static constexpr double kStep = 1.0 / platform::kFramesPerSecond;
  static constexpr int kMostSteps = 5;

  // The steps to run for a frame that took `seconds` since the last one.
  int StepsFor(double seconds);

 private:
  double saved_ = 0.0;
};

}  // namespace render
