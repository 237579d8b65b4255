#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/FrameSystem.h"
#include "platform/scene/Object.h"

namespace platform {

class Scene;

// Advances the engine-driven components of type T (particle effects,
// animators) once per frame, after every Update and timed sequence and before
// LateUpdate, so that LateUpdate sees this frame's particles and poses. A
// component joins with Add and leaves when it is freed or when its
// `bool Advance(float dt)` answers that it needs no more steps (it joins
// again by itself when it does); while it is not active and enabled it is
// skipped.
template <class T>
class ComponentTicker : public FrameSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Tweens;

  explicit ComponentTicker(Scene& /*scene*/) {}

  void Add(T& component) { members_.emplace_back(component); }

  void Run(float dt) override {
    // Members added while advancing (effects spawned by an animation event)
    // join in the next frame.
    const std::size_t count = members_.size();
    bool freed = false;
    for (std::size_t i = 0; i < count; ++i) {
      T* member = members_[i].get();
      if (!member) {
        freed = true;
      } else if (member->isActiveAndEnabled() && !member->Advance(dt)) {
        members_[i] = Ref<T>();
        freed = true;
      }
    }
    if (freed) std::erase_if(members_, [](const Ref<T>& m) { return !m; });
  }

 private:
  std::vector<Ref<T>> members_;
};

}  // namespace platform
