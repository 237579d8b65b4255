#pragma once

namespace platform {

// Counts whole steps of frame time: the game's one-second clocks (and the
// quarter-second one of the speed boost). The time past a step is dropped,
// not carried: a tick restarts the clock from 0. At 1/60 s frames a
// one-second clock so ticks every 61st frame (sixty float steps fall just
// short of 1), a quarter-second one every 15th.
class TickClock {
 public:
  explicit TickClock(float stepSeconds = 1.0f) : step_(stepSeconds) {}

  // Adds this frame's time. True on the frame it ticks: the tick's owner
  // acts then, on the values it read before the tick.
  bool Advance(float frameSeconds);
  // Starts the current step again from 0; the ticks already counted stay.
  void Restart() { elapsed_ = 0; }

  float step() const { return step_; }
  // Time towards the next tick.
  float elapsed() const { return elapsed_; }
  // Ticks since the clock was made.
  int ticks() const { return ticks_; }

 private:
  float step_;
  float elapsed_ = 0;
  int ticks_ = 0;
};

}  // namespace platform
