#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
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
  if (elapsed_ < duration_) {
    Show(Evaluate(ease, static_cast<float>(elapsed_ / duration_)));
    if (onUpdate) onUpdate();
    return;
  }
  // A long or fast frame may run through several loops: they all end at
  // once, whatever their number, and the tween goes on within the last.
  Show(1.0f);
  if (onUpdate) onUpdate();
  if (ended_) return;
  if (loops >= 0) {
    const double whole = duration_ > 0.0f ? std::floor(elapsed_ / duration_) : 1.0;
    loopsDone_ += static_cast<int>(std::min(whole, static_cast<double>(loops - loopsDone_)));
  }
  if (onLoopComplete) onLoopComplete();
  if (ended_) return;
  if (loops >= 0 && loopsDone_ >= loops) {
    Finish();
    return;
  }
  // An endless zero-length tween loops once a frame.
  if (duration_ <= 0.0f) return;
  elapsed_ = std::isfinite(elapsed_) ? std::fmod(elapsed_, static_cast<double>(duration_)) : 0.0;
  Show(Evaluate(ease, static_cast<float>(elapsed_ / duration_)));
  if (onUpdate) onUpdate();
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
