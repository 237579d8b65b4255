/*
 * Moves an object along straight stretches by measuring the path once and then turning eased
 * progress into a distance along it. The component makes its tween on first need and hands it to
 * Tweens, which keeps it alive. The component itself holds a weak pointer and a flag, so a
 * finished path reads as gone and is not made again.
 */
#include "platform/tween/PathAnimation.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/Tweens.h"

namespace platform {

namespace {

// The path of one animation: its points and the distance along it to each.
class PathTween final : public TweenCore {
 public:
  // Slot 0 is held for the start point, which Begin fills in; the waypoints are copied, so later
  // edits do not reach this path.
  explicit PathTween(PathAnimation& path)
      : TweenCore(path, path.duration),
        transform_(path.transform()),
        space_(path.space),
        points_(1, glm::vec3(0.0f)) {
    points_.insert(points_.end(), path.waypoints.begin(), path.waypoints.end());
  }

 private:
  // The path starts where the object stands when it starts to move.
  void Begin() override {
    points_[0] = space_ == PathSpace::World ? transform_.position() : transform_.localPosition;
    reach_.assign(1, 0.0f);
    // Running totals of distance: stretches of 3 and 4 units give 0, 3, 7.
    for (std::size_t i = 1; i < points_.size(); ++i) {
      reach_.push_back(reach_.back() + glm::distance(points_[i - 1], points_[i]));
    }
  }

  void Show(float progress) override {
    if (points_.size() == 1) {
      Place(points_[0]);
      return;
    }
    // Clamped because OutBack passes 1 on its way; the object then holds at the last point instead
    // of running past it.
    const float along = std::clamp(progress, 0.0f, 1.0f) * reach_.back();
    // The first stretch that ends at or beyond `along`.
    const auto end = std::lower_bound(reach_.begin() + 1, reach_.end() - 1, along);
    const std::size_t to = static_cast<std::size_t>(end - reach_.begin());
    const float length = reach_[to] - reach_[to - 1];
    // With totals 0, 3, 7 and `along` at 3.5, `to` is 2 and the share is 0.5 / 4 = 0.125.
    // Coinciding points have length 0, which must not be divided by.
    const float share = length > 0.0f ? (along - reach_[to - 1]) / length : 1.0f;
    Place(glm::mix(points_[to - 1], points_[to], share));
  }

  void Place(const glm::vec3& point) {
    if (space_ == PathSpace::World) {
      transform_.setPosition(point);
    } else {
      transform_.localPosition = point;
    }
  }

  Transform& transform_;
  PathSpace space_;
  GameObject::List<glm::vec3> points_;
  GameObject::List<float> reach_;
};

}  // namespace

std::shared_ptr<TweenCore> PathAnimation::Running() {
  if (!made_) {
    made_ = true;
    auto core = MakeTween<PathTween>(*this);
    core->ease = ease;
    core->loops = loops;
    core->timeScale = timeScale_;
    core->onLoopComplete = [this] { onLoopComplete.Raise(); };
    core->onComplete = [this] { onComplete.Raise(); };
    path_ = core;
    gameObject().scene().system<Tweens>().Add(core);
    return core;
  }
  auto core = path_.lock();
  return core && !core->ended() ? core : nullptr;
}

void PathAnimation::Play() {
  if (const auto core = Running()) core->paused = false;
}

void PathAnimation::Pause() {
  if (const auto core = Running()) core->paused = true;
}

bool PathAnimation::isPlaying() const {
  const auto core = path_.lock();
  return core && !core->ended() && !core->paused;
}

void PathAnimation::setTimeScale(float scale) {
  // Kept here as well, so a scale set before the path exists is applied when Running makes it.
  timeScale_ = scale;
  if (const auto core = path_.lock()) core->timeScale = scale;
}

Tween PathAnimation::TweenTimeScale(float to, float seconds) {
  return gameObject().scene().system<Tweens>().To<float>(
      *this, [this] { return timeScale_; }, [this](float s) { setTimeScale(s); }, to, seconds);
}

void PathAnimation::Start() {
  // A Pause before Start has already made the path, and this check keeps it paused.
  if (autoPlay && !made_) Play();
}

}  // namespace platform
