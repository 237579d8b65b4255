#include "platform/tween/TweenCore.h"

#include <utility>

#include "platform/time/Time.h"

namespace platform {

TweenCore::TweenCore(Object& owner, float duration)
    : owner_(owner), duration_(duration), madeInFrame_(Time::frameCount()) {}

void TweenCore::Advance(float dt) {
  if (ended_) return;
  // Paused or not: a paused tween of a freed owner would otherwise stay in
  // the tween list for good.
  if (!owner_) {
    ended_ = true;
    return;
  }
  if (paused) return;
  elapsed_ += static_cast<double>(dt) * timeScale;
  if (!begun_) {
    if (elapsed_ < delay) return;
    elapsed_ -= delay;
    begun_ = true;
    Begin();
  }
  // A long frame may run through several loops.
  for (;;) {
    const bool loopEnds = elapsed_ >= duration_;
    Show(loopEnds ? 1.0f : Evaluate(ease, static_cast<float>(elapsed_ / duration_)));
    if (onUpdate) onUpdate();
    if (ended_ || !loopEnds) return;
    ++loopsDone_;
    if (onLoopComplete) onLoopComplete();
    if (ended_) return;
    if (loops >= 0 && loopsDone_ >= loops) {
      Finish();
      return;
    }
    elapsed_ -= duration_;
    if (duration_ <= 0.0f) return;  // an endless zero-length tween loops once a frame
  }
}

void TweenCore::Kill(bool complete) {
  if (ended_) return;
  if (!complete || !owner_) {
    ended_ = true;
    return;
  }
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  Show(1.0f);
  Finish();
}

void TweenCore::Finish() {
  ended_ = true;
  // Moved out first: the callback may well replace it through a handle.
  if (auto done = std::move(onComplete)) done();
}

}  // namespace platform
