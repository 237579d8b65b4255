#pragma once

#include <functional>
#include <glm/common.hpp>
#include <utility>

#include "platform/scene/Color.h"
#include "platform/tween/TweenCore.h"

namespace platform {

// A tween of a colour's alpha alone: its start is read through `get` when
// the delay is over, and every step reads the colour anew and hands it to
// `set` with only the alpha changed.
class AlphaTween final : public TweenCore {
 public:
  AlphaTween(Object& owner, std::function<Color()> get, std::function<void(Color)> set, float to,
             float duration)
      : TweenCore(owner, duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

 private:
  void Begin() override { from_ = get_().a; }
  void Show(float progress) override {
    Color color = get_();
    color.a = glm::mix(from_, to_, progress);
    set_(color);
  }

  std::function<Color()> get_;
  std::function<void(Color)> set_;
  float from_ = 0.0f;
  float to_;
};

}  // namespace platform
