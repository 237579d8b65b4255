/*
 * Builds tweens and advances them once a frame. The shortcuts wrap a property in a getter and
 * setter, or pick a kind of shake, and pass the new core to Add, which stores the owning pointer
 * and returns a weak handle. Ending or killing a tween only flags it; Run erases the flagged ones
 * after its walk, so indices hold while callbacks add or kill tweens.
 */
#include "platform/tween/Tweens.h"

#include <utility>

#include "platform/CallGuard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/ValueTween.h"

namespace platform {

void Tweens::Run(float dt) {
  const std::int64_t frame = Time::frameCount();
  // Tweens made by callbacks during the walk join at the end of the list and
  // wait for the next frame; the cores stay put while the list grows.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    TweenCore* core = running_[i].get();
    // A tween whose callback failed ends there, so it fails once.
    if (core->madeInFrame() != frame && !RunGuarded("Tween", [&] { core->Advance(dt); })) {
      // Passing false ends it without calling its completion callback.
      core->Kill(false);
    }
  }
  std::erase_if(running_, [](const auto& core) { return core->ended(); });
}

Tween Tweens::Add(std::shared_ptr<TweenCore> core) {
  // Made first, because the push below moves `core` away.
  Tween handle{std::weak_ptr<TweenCore>(core)};
  running_.push_back(std::move(core));
  return handle;
}

// T is fixed by `to` alone, so lambdas can be passed for the other two. The body is visible only
// in this file, so a type added to TweenValue also needs an instantiation below.
template <TweenValue T>
Tween Tweens::To(Object& owner, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T to, float duration) {
  return Add(MakeTween<ValueTween<T>>(owner, std::move(get), std::move(set), to, duration));
}

template Tween Tweens::To<float>(Object&, std::function<float()>, std::function<void(float)>, float,
                                 float);
template Tween Tweens::To<glm::vec3>(Object&, std::function<glm::vec3()>,
                                     std::function<void(glm::vec3)>, glm::vec3, float);
template Tween Tweens::To<Color>(Object&, std::function<Color()>, std::function<void(Color)>, Color,
                                 float);

// Works in world space. The closures hold the transform by reference, so its object is the owner:
// the tween ends once that is freed, before they are called again.
Tween Tweens::Move(Transform& transform, glm::vec3 to, float duration) {
  return To<glm::vec3>(
      transform.gameObject(), [&transform] { return transform.position(); },
      [&transform](glm::vec3 p) { transform.setPosition(p); }, to, duration);
}

// Animates the position relative to the parent, so the object still follows a parent that moves
// meanwhile.
Tween Tweens::MoveLocal(Transform& transform, glm::vec3 to, float duration) {
  return To<glm::vec3>(
      transform.gameObject(), [&transform] { return transform.localPosition; },
      [&transform](glm::vec3 p) { transform.localPosition = p; }, to, duration);
}

Tween Tweens::Scale(Transform& transform, glm::vec3 to, float duration) {
  return To<glm::vec3>(
      transform.gameObject(), [&transform] { return transform.localScale; },
      [&transform](glm::vec3 s) { transform.localScale = s; }, to, duration);
}

Tween Tweens::Fade(Object& owner, std::function<Color()> get, std::function<void(Color)> set,
                   float alpha, float duration) {
  // `get` is copied into both closures because each write reads the colour afresh: a tint changed
  // during the fade survives, and only `a` is replaced.
  auto read = [get] { return get().a; };
  auto write = [get, set = std::move(set)](float a) {
    Color c = get();
    c.a = a;
    set(c);
  };
  return Add(MakeTween<ValueTween<float, decltype(read), decltype(write)>>(
      owner, std::move(read), std::move(write), alpha, duration));
}

// Ten points make eleven stretches of equal eased progress, from rest back to rest; with fadeOut
// their sizes fall from full strength to a tenth of it.
Tween Tweens::ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                            float randomness, bool fadeOut) {
  return Add(MakeTween<ShakeTween>(transform, ShakeProperty::LocalPosition, duration, strength,
                                   vibrato, randomness, fadeOut));
}

Tween Tweens::ShakeRotation(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                            float randomness, bool fadeOut) {
  // The offset is turned into a rotation and multiplied onto the right of the rest rotation, so it
  // tilts about the object's own axes.
  return Add(MakeTween<ShakeTween>(transform, ShakeProperty::LocalRotation, duration, strength,
                                   vibrato, randomness, fadeOut));
}

Tween Tweens::ShakeScale(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                         float randomness, bool fadeOut) {
  // The offset is added to the scale, not multiplied: a scale of 2 with strength 0.5 stays between
  // 1.5 and 2.5.
  return Add(MakeTween<ShakeTween>(transform, ShakeProperty::LocalScale, duration, strength,
                                   vibrato, randomness, fadeOut));
}

}  // namespace platform
