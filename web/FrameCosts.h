#pragma once

#include <cstddef>
#include <vector>

namespace web {

// What a game step and a frame's drawing cost, in milliseconds, over the
// last kFrames drawn frames (a frame that paid out several steps counts
// their mean).
class FrameCosts {
 public:
  static constexpr std::size_t kFrames = 600;

  void Add(double stepMs, double submitMs);
  std::size_t frames() const { return step_.size(); }
  double medianStepMs() const { return Median(step_); }
  double medianSubmitMs() const { return Median(submit_); }

 private:
  static double Median(std::vector<double> values);

  std::vector<double> step_;
  std::vector<double> submit_;
  std::size_t next_ = 0;
};

}  // namespace web
