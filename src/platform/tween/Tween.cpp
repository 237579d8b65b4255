/*
 * Forwards each call to the shared core if the weak pointer still locks, so a handle neither keeps
 * a tween alive nor dangles once Tweens drops it.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenCore.h"

namespace platform {

bool Tween::IsActive() const {
  const auto core = core_.lock();
  return core && !core->ended();
}

bool Tween::IsPlaying() const {
  const auto core = core_.lock();
  return core && !core->ended() && !core->paused;
}

void Tween::Kill(bool complete) {
  // The locked pointer keeps the core alive while its completion callback runs.
  if (const auto core = core_.lock()) core->Kill(complete);
}

Tween& Tween::SetDelay(float seconds) {
  // Read only until the tween begins; a later change has no effect.
  if (const auto core = core_.lock()) core->delay = seconds;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (const auto core = core_.lock()) core->ease = ease;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> call) {
  if (const auto core = core_.lock()) core->onUpdate = std::move(call);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  if (const auto core = core_.lock()) core->onComplete = std::move(call);
  return *this;
}

}  // namespace platform
