#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

// The balance label: shows the wallet's balance in its short unit format,
// counts to each new balance of the same world and, when asked to, pulses;
// another world's balance shows at once.
class CoinsText : public platform::Behaviour {
 public:
  float valueAnimDuration = 1.0f;  // seconds of the count and of the pulse's growth
  bool scaleAnim = false;
  float scaleFactor = 1.5f;  // pulse size relative to the resting scale

  platform::Ref<platform::Text> text;
  float currentValue = 0.0f;
  glm::vec3 defaultScale{1.0f};
  platform::Tween countTween;
  platform::Tween scaleTween;

  void SetText(float count);
  // The wallet's change handler.
  void Refresh(float count);
  void ScaleAnim(glm::vec3 toScale, float animDelay, float duration);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // Where the running count ends.
  float countTarget_ = 0.0f;
  // The world whose balance is shown.
  std::string world_;
  std::vector<platform::Event<float>::Token> subscriptions_;
};
