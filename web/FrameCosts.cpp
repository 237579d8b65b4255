/*
 * Fills two parallel lists up to kFrames entries, then overwrites the oldest pair in turn, so both
 * always describe the same frames.
 */
#include "FrameCosts.h"

#include <algorithm>

namespace web {

void FrameCosts::Add(double stepMs, double submitMs) {
  if (step_.size() < kFrames) {
    step_.push_back(stepMs);
    submit_.push_back(submitMs);
    return;
  }
  step_[next_] = stepMs;
  submit_[next_] = submitMs;
  next_ = (next_ + 1) % kFrames;
}

double FrameCosts::Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  // An even count takes the upper middle: 1, 2, 3, 4 gives 3.
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace web
