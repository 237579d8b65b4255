#pragma once

#include <functional>
#include <iosfwd>

// One line on a terminal showing how far a long run has come: simulated time,
// frames a second and time left. It appears only once the run has taken a few
// seconds, is rewritten in place twice a second and is wiped at the end.
class ProgressLine {
 public:
  static constexpr double kShownAfter = 2.0;  // wall-clock seconds
  static constexpr double kEvery = 0.5;

  // `wallSeconds` reads a steady clock (the machine's unless given).
  ProgressLine(std::ostream& terminal, long long frames, double step,
               std::function<double()> wallSeconds = {});
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // After frame `done` of the run; looks at the clock only now and then.
  void Update(long long done);

 private:
  std::ostream& terminal_;
  long long frames_;
  double step_;
  std::function<double()> wallSeconds_;
  double started_;
  double nextAt_;
  bool shown_ = false;
};
