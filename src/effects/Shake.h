#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

// A one-off or looping shake of the object's local scale, rotation or
// position, fading out towards the end of each shake.
class Shake : public platform::Behaviour {
 public:
  enum class ShakeType { POSITION = 0, ROTATION = 1, SCALE = 2 };

  bool startOnEnable = false;  // shake while active
  ShakeType shakeType = ShakeType::SCALE;
  platform::Ease easeType = platform::Ease::OutQuad;
  float delayAtStart = 0;
  float duration = 1;
  glm::vec3 strength{1.0f, 1.0f, 0.0f};
  int vibrato = 10;
  float randomness = 90;  // degrees, 0 to 180
  bool loop = false;
  float loopDelayFrom = 0;
  float loopDelayTo = 0;

  bool isAnim() const { return isAnim_; }

  void StartShake();
  // Ends a running shake at once, leaving the object at the shake's end values.
  void StopShake();

  void OnEnable() override;
  void OnDisable() override;
  // The running shake calls back into this component: it ends here.
  void OnDestroy() override;

 private:
  void Run(float delay, std::function<void()> completion);
  void DoLoop();
  platform::Tween Build();

  bool isAnim_ = false;
  platform::Tween shake_;
};
