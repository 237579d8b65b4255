#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"

// One rising popup text: after a delay it flies in an arc to the end point,
// shrinks and fades, then removes itself.
class MoveUI : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> EndPosition;
  float Speed = 1.0f;                             // seconds of the flight
  float DelayPlay = 0.0f;                         // seconds before it
  std::vector<std::function<void()>> OnComplete;  // called when the flight ends
  platform::Tween tweener;

  void StartAnim(const std::string& coinsUpCount, platform::Transform& endPos, float speed,
                 float delayPlay);

 private:
  void Land();

  platform::Tween scaleTween_;
  platform::Tween fadeTween_;
  glm::vec3 flightStart_{0.0f};
  // Kept here rather than in the tween's callback, which then fits in the
  // function's own storage and takes nothing from the heap.
  glm::vec3 flightEnd_{0.0f};
};
