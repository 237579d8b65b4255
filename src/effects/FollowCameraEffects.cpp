/*
 * Moves an object to the touched point and spawns one burst per press. Each Update clears finished
 * bursts, follows the touch only while the number of fingers equals touchCount, then re-arms
 * switchTag once the last touch read is over. Until then, holding or dragging adds no further
 * bursts.
 */
#include "effects/FollowCameraEffects.h"

#include <glm/geometric.hpp>

#include "platform/device/Input.h"
#include "platform/device/Log.h"
#include "platform/scene/Scene.h"

namespace {

constexpr glm::vec3 kBurstScale{1.5f, 1.5f, 1.5f};

bool Over(const platform::Touch& touch) {
  return touch.phase == platform::TouchPhase::Ended ||
         touch.phase == platform::TouchPhase::Canceled;
}

}  // namespace

void FollowCameraEffects::Start() {
  // Replaces any FollowObj set beforehand, so the object moved is this one.
  FollowObj = platform::Ref<platform::GameObject>(gameObject());
  if (hand) hand->SetActive(true);
  if (!uiCamera) {
    platform::Log::Error("FollowCameraEffects on \"" + gameObject().name() +
                         "\": no uiCamera set; touches are not followed");
  }
}

void FollowCameraEffects::Update() {
  RemoveFinishedBursts();
  if (platform::Input::touchCount() == touchCount) Follow();
  // A cancelled touch re-arms too, or a system gesture would end the bursts for good.
  if (Over(touch)) switchTag = true;
}

void FollowCameraEffects::Follow() {
  touch = platform::Input::GetTouch(0);
  if (hand) hand->SetActive(false);
  if (!uiCamera) return;
  const glm::vec3 target = WorldPointUnder(touch.position);
  if (FollowObj) FollowObj->transform().setPosition(target);
  if (!switchTag) return;
  // Cleared before spawning, so a missing template is logged once per press and not on every frame
  // of it.
  switchTag = false;
  SpawnBurst(target);
}

glm::vec3 FollowCameraEffects::WorldPointUnder(const glm::vec2& screen) const {
  // Seen at the depth of this object, so a perspective camera maps the finger
  // onto this object's plane as well as an orthographic one.
  const platform::Transform& view = uiCamera->transform();
  const glm::vec3 own = transform().position();
  // Depth runs along the view direction, not straight to the object: from z = -10 looking along
  // +z, an object at x = 3, z = 0 has depth 10.
  const float depth = glm::dot(own - view.position(), view.forward());
  glm::vec3 world = uiCamera->ScreenToWorldPoint({screen.x, screen.y, depth});
  // Keeps the object's own z, so following never shifts it in depth, even under a tilted camera.
  world.z = own.z;
  return world;
}

void FollowCameraEffects::SpawnBurst(const glm::vec3& at) {
  if (!particleTemplate) {
    platform::Log::Error("FollowCameraEffects on \"" + gameObject().name() +
                         "\": no burst template set; touch shows no burst");
    return;
  }
  platform::GameObject& burst = gameObject().scene().Instantiate(particleTemplate, Root.get());
  burst.transform().setPosition(at);
  burst.transform().localScale = kBurstScale;
  auto* effect = burst.GetComponent<platform::ParticleEffect>();
  if (!effect) {
    platform::Log::Error("FollowCameraEffects: burst template \"" + particleTemplate.name +
                         "\" makes no particle effect");
    // Destroyed here because only bursts with an effect enter particleSystems, the list through
    // which they are later removed.
    gameObject().scene().Destroy(burst);
    return;
  }
  particleSystems.emplace_back(*effect);
  effect->Play();
}

void FollowCameraEffects::RemoveFinishedBursts() {
  std::erase_if(particleSystems, [](const platform::Ref<platform::ParticleEffect>& burst) {
    // A burst already destroyed elsewhere leaves the list here, before isStopped would be called
    // on it.
    if (!burst) return true;
    if (!burst->isStopped()) return false;
    burst->gameObject().scene().Destroy(burst->gameObject());
    return true;
  });
}
