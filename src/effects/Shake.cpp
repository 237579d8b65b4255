/*
 * Runs each shake as a tween and, when looping, starts the next from the completion of the last.
 * Run begins every shake, ending one still running; a one-off completes into StopShake, a loop
 * into DoLoop, which calls Run again with a random wait. isAnim_ stays true through the delays,
 * until StopShake.
 */
#include "effects/Shake.h"

#include <utility>

#include "platform/device/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

void Shake::OnEnable() {
  if (startOnEnable) StartShake();
}

void Shake::OnDisable() {
  if (startOnEnable) StopShake();
}

void Shake::OnDestroy() {
  StopShake();
}

void Shake::StartShake() {
  if (loop) {
    Run(delayAtStart, [this] { DoLoop(); });
  } else {
    Run(delayAtStart, [this] { StopShake(); });
  }
}

void Shake::StopShake() {
  if (!isAnim_) return;
  isAnim_ = false;
  // Cleared before the kill, so that ending the tween cannot call DoLoop and start another round.
  shake_.OnComplete(nullptr);
  shake_.Kill(true);
  shake_ = {};
}

void Shake::DoLoop() {
  Run(platform::Random::Visual().Range(loopDelayFrom, loopDelayTo), [this] { DoLoop(); });
}

void Shake::Run(float delay, std::function<void()> completion) {
  // When a completion leads here through DoLoop, isAnim_ is still set, so the finished tween is
  // let go first.
  if (isAnim_) StopShake();
  isAnim_ = true;
  shake_ = Build();
  shake_.SetDelay(delay).SetEase(easeType).OnComplete(std::move(completion));
}

platform::Tween Shake::Build() {
  auto& tweens = gameObject().scene().system<platform::Tweens>();
  switch (shakeType) {
    case ShakeType::POSITION:
      return tweens.ShakePosition(transform(), duration, strength, vibrato, randomness);
    case ShakeType::ROTATION:
      return tweens.ShakeRotation(transform(), duration, strength, vibrato, randomness);
    case ShakeType::SCALE:
      break;
  }
  return tweens.ShakeScale(transform(), duration, strength, vibrato, randomness);
}
