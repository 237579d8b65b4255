/*
 * Gives a car a short boost when another object's collider comes near. ObstacleAvoidance on the
 * manager is the token: true means free, and the car that sets it to false is the only one
 * boosting until it gives it back. Update takes the token and starts SpeedUp, whose coroutine
 * slows the car and returns the token; OnDisable does the same if the car goes first.
 */
#include "city/Car.h"

#include "city/PlayerManager.h"
#include "platform/device/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/tween/PathAnimation.h"

namespace {
constexpr float kNearby = 0.5f;
constexpr float kBoost = 2.0f;
// The ramp is shorter than the boost: full speed is reached at 0.3 s and held until 0.4 s, when
// the slow-down starts and the token is freed.
constexpr float kRampSeconds = 0.3f;
constexpr float kBoostSeconds = 0.4f;
}  // namespace

void Car::Awake() {
  const auto& children = gameObject().children();
  // Both flames stay empty after this return, which is why the flame methods test them for null.
  if (children.size() < 2) {
    platform::Log::Error("Car " + gameObject().name() +
                         ": needs its two tail flames as first and second child");
    return;
  }
  tailFlame = children[0];
  tailFlame1 = children[1];
}

void Car::Update() {
  PlayerManager* manager = PlayerManager::Instance();
  if (!manager) return;
  // Only the car taking the free boost token looks around; while another
  // car holds it, what is nearby changes nothing.
  if (!manager->ObstacleAvoidance) {
    // Drops the colliders of an earlier frame, which may be gone by the time the token is free
    // again.
    nearby_.clear();
    return;
  }
  const auto& physics = gameObject().scene().system<platform::PhysicsWorld>();
  physics.OverlapSphere(transform().position(), kNearby, _layerMask, nearby_);
  for (platform::Collider* near : nearby_) {
    // The search also finds the car's own collider, so objects with the car's name are passed
    // over.
    if (near->gameObject().name() != gameObject().name()) {
      manager->ObstacleAvoidance = false;
      // Remembers which manager lent the token, so that it goes back to that one.
      tokenFrom_ = manager;
      SpeedUp();
      break;
    }
  }
}

void Car::SpeedUp() {
  OpenTailFlame();
  if (auto* route = RouteOf(gameObject()); route && PlayerManager::Instance()) {
    timeScaleTween_.Kill();
    timeScaleTween_ =
        route->TweenTimeScale(PlayerManager::Instance()->CarBasedSpeed() + kBoost, kRampSeconds);
  }
  // A slow-down still waiting from an earlier boost would cut this one short.
  StopCoroutine(slowDown_);
  slowDown_ = StartCoroutine(CancelSpeedUp());
}

platform::Routine Car::CancelSpeedUp() {
  co_await platform::WaitForSeconds{kBoostSeconds};
  if (auto* route = RouteOf(gameObject()); route && PlayerManager::Instance()) {
    timeScaleTween_.Kill();
    timeScaleTween_ =
        route->TweenTimeScale(PlayerManager::Instance()->CarBasedSpeed(), kRampSeconds);
  }
  GiveTokenBack();
  CloseTailFlame();
}

void Car::OnDisable() {
  if (!tokenFrom_) return;
  // The slow-down sequence stops with the car, so it is settled here.
  timeScaleTween_.Kill();
  // Sets the speed at once, as the tween that would have brought it down has just been killed.
  if (auto* route = RouteOf(gameObject())) route->setTimeScale(tokenFrom_->lastCarBasedSpeed);
  CloseTailFlame();
  GiveTokenBack();
}

void Car::GiveTokenBack() {
  if (tokenFrom_) tokenFrom_->ObstacleAvoidance = true;
  // Makes a second call do nothing, so a car cannot free a token that another has taken since.
  tokenFrom_ = nullptr;
}

void Car::OpenTailFlame() {
  if (tailFlame) tailFlame->SetActive(true);
}

void Car::CloseTailFlame() {
  if (tailFlame) tailFlame->SetActive(false);
  if (tailFlame1) tailFlame1->SetActive(false);
}
