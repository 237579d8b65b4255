/*
 * Builds animator states from callbacks that switch an object on or off or overwrite its whole
 * local scale, each testing its Ref before touching the object.
 */
#include "content/UiMotion.h"

#include <cmath>

#include <glm/vec3.hpp>

#include "platform/scene/Object.h"

namespace content {

namespace {
constexpr float kInSeconds = 0.25f;
constexpr float kTwoPi = 6.2831853f;
}  // namespace

platform::Animator& AddInOut(platform::GameObject& object) {
  auto& animator = object.AddComponent<platform::Animator>();
  platform::Ref<platform::GameObject> self(object);
  platform::AnimatorState& in = animator.AddState("In", kInSeconds);
  in.OnStart([self] {
    if (self) self->SetActive(true);
  });
  in.pose = [self](float seconds) {
    // Linear from 0 to 1, so 0.1 s gives 0.4; the clamp stops a late frame overshooting full size.
    if (self) self->transform().localScale = glm::vec3(std::fmin(seconds / kInSeconds, 1.0f));
  };
  animator.AddState("Out", 0.0f).OnStart([self] {
    if (self) self->SetActive(false);
  });
  return animator;
}

void AddPulse(platform::Animator& animator, const std::string& state, float seconds,
              float amplitude) {
  platform::Ref<platform::GameObject> self(animator.gameObject());
  animator.AddState(state, seconds, true).pose = [self, seconds, amplitude](float t) {
    if (self) {
      // Swings about scale 1: amplitude 0.1 over 2 seconds gives 1.1 at t = 0.5 and 0.9 at t =
      // 1.5; `seconds` must not be zero.
      self->transform().localScale = glm::vec3(1.0f + amplitude * std::sin(kTwoPi * t / seconds));
    }
  };
}

}  // namespace content
