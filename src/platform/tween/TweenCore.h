#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/scene/Object.h"
#include "platform/scene/Recycler.h"
#include "platform/tween/Ease.h"

namespace platform {

// A running tween as the tween system keeps it: the timing, easing, looping
// and callbacks every kind shares. A kind says how it takes its start values
// (when its delay is over) and how it shows a point of its eased progress.
// The tween belongs to an owner object and ends silently once that is freed.
class TweenCore {
 public:
  TweenCore(Object& owner, float duration);
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Moves the tween on by `dt` seconds, scaled by its time scale.
  void Advance(float dt);
  // Ends it at once; with `complete` it first takes its end values and runs
  // its completion callback.
  void Kill(bool complete);
  bool ended() const { return ended_; }
  // The frame it was made in: it starts counting in the next one.
  std::int64_t madeInFrame() const { return madeInFrame_; }

  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // negative: endless; each loop starts again from the start
  float timeScale = 1.0f;
  bool paused = false;
  std::function<void()> onUpdate;        // after the values changed in a frame
  std::function<void()> onLoopComplete;  // after the loops a frame ends, once for them all
  std::function<void()> onComplete;      // once, at the end

 protected:
  virtual void Begin() = 0;
  virtual void Show(float easedProgress) = 0;

 private:
  void Finish();

  Ref<Object> owner_;
  float duration_;
  double elapsed_ = 0.0;  // within the current loop; the delay counts before the first
  int loopsDone_ = 0;
  std::int64_t madeInFrame_;
  bool begun_ = false;
  bool ended_ = false;
};

// A tween of kind T whose storage comes from the recycler: tweens come and go
// with the floating numbers, pickups and cars.
template <class T, class... Args>
std::shared_ptr<T> MakeTween(Args&&... args) {
  return std::allocate_shared<T>(RecyclingAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace platform
