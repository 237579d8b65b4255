/*
 * Drives one pedestrian's animation and handles its two triggers. At the queue's end the
 * pedestrian may add a car, leaves the pool, is destroyed and halts those behind it; at the door
 * it only raises a flag that the manager's DOPlay reads.
 */
#include "city/Player.h"

#include <algorithm>

#include "city/PlayerManager.h"
#include "core/PlayerProgress.h"
#include "core/SceneTags.h"
#include "platform/device/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void Player::Awake() {
  const int draw = platform::Random::Visual().Range(1, 100);
  if (!animator) return;
  animator->speed = platform::Random::Visual().Range(1.0f, 2.5f);
  animator->Play(draw % 2 == 1 ? "walk" : "walk_1");
}

void Player::Walk() {
  const int draw = platform::Random::Visual().Range(1, 100);
  if (animator) animator->Play(draw % 2 == 1 ? "walk" : "walk_1");
}

void Player::Idle() {
  if (animator) animator->Play("idle");
}

void Player::OnTriggerEnter(platform::Collider& other) {
  PlayerManager* manager = PlayerManager::Instance();
  if (!manager) return;
  const std::string& tag = other.gameObject().tag;
  if (tag == SceneTags::kPlayerEnd) {
    const int cars = static_cast<int>(manager->CarsListPool.size());
    // With 3 cars at garbage level 5 this arrival adds a fourth; with 5 it adds none.
    if (cars < PlayerProgress::Instance().GarbageLevel()) manager->InstantCars();
    auto& queue = manager->PlayerListPool;
    const auto self = std::find(queue.begin(), queue.end(), &gameObject());
    // Leaves the pool first, so that PlayerTweenPlay below no longer handles this walker.
    if (self != queue.end()) queue.erase(self);
    gameObject().scene().Destroy(gameObject());
    manager->PlayerTweenPlay();
  } else if (tag == SceneTags::kPlayerDoorEnd) {
    manager->IsPlayerDoorEnd = true;
  }
}
