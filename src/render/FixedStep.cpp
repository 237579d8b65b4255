#include "render/FixedStep.h"

#include <algorithm>

namespace render {

int FixedStep::StepsFor(double seconds) {
  saved_ += std::max(seconds, 0.0);
  // A little slack keeps a frame that is a hair short of a step from waiting a whole one.
  const int steps = static_cast<int>((saved_ + 1e-6) / kStep);
  if (steps > kMostSteps) {
    saved_ = 0.0;
    return kMostSteps;
  }
  saved_ = std::max(saved_ - steps * kStep, 0.0);
  return steps;
}

}  // namespace render
