#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Recycler.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {

class TweenCore;

enum class PathSpace {
  World,  // waypoints are world positions
  Local,  // waypoints are local positions, in the parent's space
};

// Moves its object along a path of straight stretches at an even speed: from
// where the object stands when the path starts, through the waypoints, in
// `duration` seconds per loop. The path is a tween of the scene's tween
// system, made by the first Play or Pause or, with `autoPlay`, at Start; like
// every tween it runs whether or not the object is active. The settings are
// read when the path is made. Paused and played again it goes on from where
// it stood. A finished path stays finished.
class PathAnimation : public Behaviour {
 public:
  std::vector<glm::vec3, RecyclingAllocator<glm::vec3>> waypoints;
  PathSpace space = PathSpace::World;
  float duration = 1.0f;
  int loops = 1;  // negative: endless; each loop starts again from the start point
  Ease ease = Ease::OutQuad;
  bool autoPlay = true;

  Event<> onLoopComplete;  // after the loops a frame ends, once for them all
  Event<> onComplete;      // when the last loop has ended

  void Play();
  void Pause();
  bool isPlaying() const;
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale);
  // Animates the time scale from its value now to `to`.
  Tween TweenTimeScale(float to, float seconds);

  void Start() override;

 private:
  // The running path, made on first need; null once finished.
  std::shared_ptr<TweenCore> Running();

  std::weak_ptr<TweenCore> path_;
  bool made_ = false;
  float timeScale_ = 1.0f;
};

}  // namespace platform
