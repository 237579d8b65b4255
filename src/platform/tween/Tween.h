#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/tween/Ease.h"

namespace platform {

class TweenCore;

// A handle to a tween made by the tween system. It reads as dead once the
// tween has ended or was killed; every operation on a dead handle does nothing.
// The setters are meant for a tween that has just been made, and chain.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

  // Neither ended nor killed (a paused tween or one still in its delay is active).
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  // Ends the tween; with `complete` it first jumps to its end values and runs
  // its completion callback.
  void Kill(bool complete = false);

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // Called in every frame in which the tween changed its values.
  Tween& OnUpdate(std::function<void()> call);
  // Called once when the tween reaches its end, or is killed with complete.
  Tween& OnComplete(std::function<void()> call);

 private:
  std::weak_ptr<TweenCore> core_;
};

}  // namespace platform
