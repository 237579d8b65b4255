/*
 * Keeps one shared frame clock and turns the two kinds of wait into a wake time or wake frame in
 * the coroutine's promise, both counted from that clock.
 */
#include "platform/time/Time.h"

#include "platform/ClassWide.h"
#include "platform/time/Routine.h"

namespace platform {

namespace {
struct Clockwork {
  float delta = 0.0f;
  float smooth = 0.0f;
  double time = 0.0;
  std::int64_t frames = 0;
};
ClassWide<Clockwork> clockwork;

// Weight of the newest frame in the smoothed frame time.
constexpr float kSmoothing = 0.2f;
}  // namespace

float Time::deltaTime() {
  return clockwork->delta;
}
float Time::smoothDeltaTime() {
  return clockwork->smooth;
}
double Time::time() {
  return clockwork->time;
}
std::int64_t Time::frameCount() {
  return clockwork->frames;
}

void Time::Advance(float dt) {
  clockwork->delta = dt;
  // The first frame has nothing to blend with and is taken whole; later ones close a fifth of the
  // gap, so 0.020 followed by 0.030 gives 0.022.
  clockwork->smooth =
      clockwork->frames == 0 ? dt : clockwork->smooth + (dt - clockwork->smooth) * kSmoothing;
  clockwork->time += dt;
  ++clockwork->frames;
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const noexcept {
  handle.promise().wakeAt = Time::time() + seconds;
  // Zero makes ResumeDue test the time, so a frame number left by an earlier wait must be cleared.
  handle.promise().wakeFrame = 0;
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
  handle.promise().wakeAt = 0.0;
  handle.promise().wakeFrame = Time::frameCount() + 1;
}

}  // namespace platform
