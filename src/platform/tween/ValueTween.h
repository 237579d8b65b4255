#pragma once

#include <functional>
#include <glm/common.hpp>
#include <utility>

#include "platform/tween/TweenCore.h"

namespace platform {

// A tween of one value: it reads the start through `get` when its delay is
// over and hands every step to `set`. The engine's own kinds of tween keep
// their reader and writer as they are, with no wrapper of their own.
template <class T, class Get = std::function<T()>, class Set = std::function<void(T)>>
class ValueTween final : public TweenCore {
 public:
  ValueTween(Object& owner, Get get, Set set, T to, float duration)
      : TweenCore(owner, duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

 private:
  void Begin() override { from_ = get_(); }
  // mix rather than from + (to - from) * p, so that the end is exactly `to`.
  void Show(float progress) override { set_(glm::mix(from_, to_, progress)); }

  Get get_;
  Set set_;
  T from_{};
  T to_;
};

}  // namespace platform
