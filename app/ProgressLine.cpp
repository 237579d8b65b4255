/*
 * Keeps a progress line up to date on a terminal by rewriting it in place. Update works out speed
 * and time left from the average since construction, and the destructor wipes the line if one was
 * shown.
 */
#include "ProgressLine.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "HumanNumber.h"

namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// "1:02:03" or "2:03".
std::string Clock(double seconds) {
  // Rounding comes before splitting, so 59.6 gives "1:00" and not "0:60".
  const long long whole = std::llround(seconds);
  char text[32];
  if (whole >= 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  }
  return text;
}

// Returns to the line's start and erases to its end, so a shorter text leaves no remains.
constexpr const char* kWipe = "\r\033[K";

}  // namespace

// The clock must be set before `started_` reads it, which the members' declaration order ensures.
ProgressLine::ProgressLine(std::ostream& terminal, long long frames, double step,
                           std::function<double()> wallSeconds)
    : terminal_(terminal),
      frames_(frames),
      step_(step),
      wallSeconds_(wallSeconds ? std::move(wallSeconds) : SteadySeconds),
      started_(wallSeconds_()),
      nextAt_(started_ + kShownAfter) {}

ProgressLine::~ProgressLine() {
  if (shown_) terminal_ << kWipe << std::flush;
}

void ProgressLine::Update(long long done) {
  if (done % 64 != 0) return;
  const double now = wallSeconds_();
  if (now < nextAt_) return;
  nextAt_ = now + kEvery;
  const double elapsed = now - started_;
  const double perSecond = elapsed > 0 ? static_cast<double>(done) / elapsed : 0;
  // With 640 of 6400 frames done in 2 seconds, the speed is 320 and 5760 / 320 leaves 18 seconds.
  const double left = perSecond > 0 ? static_cast<double>(frames_ - done) / perSecond : 0;
  terminal_ << kWipe << "sim: " << Clock(static_cast<double>(done) * step_) << " of "
            << Clock(static_cast<double>(frames_) * step_) << " simulated, "
            << HumanNumber(std::round(perSecond)) << " frames a second, " << Clock(left) << " left"
            << std::flush;
  shown_ = true;
}
