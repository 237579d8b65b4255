#pragma once

#include <vector>

#include "platform/device/Touch.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Camera.h"

// Keeps its object under the player's finger and plays a burst where each
// new touch begins; the hint hand shows until the first touch. Bursts that
// have finished are removed.
class FollowCameraEffects : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> Root;
  platform::Ref<platform::Camera> uiCamera;
  // The burst; its root object carries the particle effect.
  platform::Template particleTemplate;
  platform::Ref<platform::GameObject> hand;
  platform::Ref<platform::GameObject> FollowObj;
  int touchCount = 1;
  std::vector<platform::Ref<platform::ParticleEffect>> particleSystems;
  platform::Touch touch;
  bool switchTag = true;

  void Start() override;
  void Update() override;

 private:
  void Follow();
  void SpawnBurst(const glm::vec3& at);
  void RemoveFinishedBursts();
  glm::vec3 WorldPointUnder(const glm::vec2& screen) const;
};
