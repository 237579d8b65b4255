#pragma once

#include <concepts>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/FrameSystem.h"
#include "platform/tween/Tween.h"

namespace platform {

class Object;
class Scene;
class Transform;
class TweenCore;

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec3> || std::same_as<T, Color>;

// The scene's running tweens, reached as scene.system<Tweens>(). Every frame
// it moves each of them on by the frame time, whether or not its object is
// active, until it ends or is killed. Each tween belongs to an owner object
// (the transform's object for the transform shortcuts) and ends silently
// once that is freed. A tween made during a frame starts counting in the next
// one, so that one of length d made at game time t ends in the first frame
// whose time reaches t + d. Every tween eases out-quad unless told otherwise.
class Tweens : public FrameSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Tweens;
  explicit Tweens(Scene& /*scene*/) {}

  void Run(float dt) override;

  // Takes a tween of any kind into the running set.
  Tween Add(std::shared_ptr<TweenCore> core);

  // Animates a value from what `get` reads when the tween starts to `to`.
  template <TweenValue T>
  Tween To(Object& owner, std::type_identity_t<std::function<T()>> get,
           std::type_identity_t<std::function<void(T)>> set, T to, float duration);

  Tween Move(Transform& transform, glm::vec3 to, float duration);
  Tween MoveLocal(Transform& transform, glm::vec3 to, float duration);
  Tween Scale(Transform& transform, glm::vec3 to, float duration);
  // Animates the alpha of a colour to `alpha`, leaving its other channels as
  // they are each frame.
  Tween Fade(Object& owner, std::function<Color()> get, std::function<void(Color)> set, float alpha,
             float duration);

  // Shakes of the local position, rotation (strength in degrees) or scale;
  // the transform returns to its start value at the end.
  Tween ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
  Tween ShakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
  Tween ShakeScale(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);

 private:
  std::vector<std::shared_ptr<TweenCore>> running_;
};

}  // namespace platform
