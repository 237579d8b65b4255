/*
 * Fills two pools, pedestrians and cars, from random templates and steers everything in them
 * through their path animations. Repeating calls add members until a limit drawn from the garbage
 * level is met, then cancel themselves. Player triggers feed back into it: an arrival can call
 * InstantCars and halts the queue, and the door flag holds walkers idle in DOPlay. Car speed is
 * read again from the player's progress whenever it is applied.
 */
#include "city/PlayerManager.h"

#include <string>

#include "city/Player.h"
#include "core/PlayerProgress.h"
#include "platform/ClassWide.h"
#include "platform/device/Random.h"
#include "platform/scene/Scene.h"
#include "platform/tween/PathAnimation.h"
#include "tables/GameLimits.h"

namespace {
platform::ClassWide<platform::Ref<PlayerManager>> instance;

constexpr float kCarBoost = 2.0f;
constexpr float kConvoyBoostSeconds = 0.5f;

int GarbageLevel() {
  return PlayerProgress::Instance().GarbageLevel();
}

// Skips references whose object is gone, as they may stay in the pool. The action must not add to
// or remove from the pool, since that would invalidate the loop.
template <class Action>
void ForEachAlive(const std::vector<platform::Ref<platform::GameObject>>& pool, Action action) {
  for (const auto& object : pool) {
    if (object) action(*object);
  }
}

void PlayRoute(platform::GameObject& object) {
  if (auto* route = RouteOf(object)) route->Play();
}

void PauseRoute(platform::GameObject& object) {
  if (auto* route = RouteOf(object)) route->Pause();
}

// Flames are found by child position, so the order of a car's children matters; a car with too few
// children is left alone.
void SetFlame(platform::GameObject& car, std::size_t which, bool on) {
  const auto& children = car.children();
  if (which < children.size()) children[which]->SetActive(on);
}
}  // namespace

platform::PathAnimation* RouteOf(platform::GameObject& walker) {
  return walker.GetComponent<platform::PathAnimation>();
}

PlayerManager::PlayerManager() {
  // These names must match the strings given to InvokeRepeating and CancelInvoke.
  RegisterCall("LineUps", [this] { LineUps(); });
  RegisterCall("InstantCars", [this] { InstantCars(); });
}

PlayerManager* PlayerManager::Instance() {
  return instance->get();
}

void PlayerManager::OnEnable() {
  *instance = platform::Ref<PlayerManager>(this);
}

void PlayerManager::Start() {
  *instance = platform::Ref<PlayerManager>(this);
  InvokeRepeating("LineUps", kFirstPedestrianSeconds, kPedestrianEverySeconds);
}

float PlayerManager::CarBasedSpeed() {
  lastCarBasedSpeed = PlayerProgress::Instance().CitySpeed();
  return lastCarBasedSpeed;
}

void PlayerManager::LineUps() {
  // Lowers the door flag on every call, even one that adds nobody, so DOPlay lets walkers move
  // again until the next one meets the door.
  IsPlayerDoorEnd = false;
  // The queue gets shorter as the garbage level rises. If the top were 10 and the level 4, a
  // seventh pedestrian would still be added, because 6 is not above 6, and the next call would
  // stop.
  if (static_cast<int>(PlayerListPool.size()) > GameLimits::kTopUpgradeLevel - GarbageLevel()) {
    // A full queue only shrinks from now on.
    CancelInvoke("LineUps");
    return;
  }
  InstantPlayer(0.0f);
}

void PlayerManager::InstantPlayer(float /*delay*/) {
  Spawn(Player, PlayerListPool);
}

void PlayerManager::InitInstant() {
  InstantPlayer(0.0f);
}

void PlayerManager::InstantCars() {
  // At least, not equal: the garbage level read is the shown world's, so a
  // hidden world still filling its convoy may already hold more cars.
  if (static_cast<int>(CarsListPool.size()) >= GarbageLevel()) {
    CancelInvoke("InstantCars");
    return;
  }
  Spawn(Cars, CarsListPool);
  // Sets the whole convoy, so the new car runs at the same speed as the others.
  RefreshCarsSpeed();
}

void PlayerManager::InitDetection() {
  // Does nothing once either pool has an entry, so a second call cannot start a second filling.
  if (!PlayerListPool.empty() || !CarsListPool.empty()) return;
  // At level 1 a single car is the full convoy, so no repeating call is needed.
  if (GarbageLevel() == 1) {
    InstantCars();
  } else {
    InvokeRepeating("InstantCars", kFirstCarSeconds, kCarEverySeconds);
  }
}

void PlayerManager::RefreshCarsSpeed() {
  const float speed = CarBasedSpeed();
  ForEachAlive(CarsListPool, [speed](platform::GameObject& car) {
    if (auto* route = RouteOf(car)) route->setTimeScale(speed);
  });
}

void PlayerManager::Spawn(const std::vector<platform::Template>& templates,
                          std::vector<platform::Ref<platform::GameObject>>& pool) {
  // The draw serves directly as an index, so its upper bound has to be exclusive; at() throws if
  // the index is outside the list.
  const auto& recipe = templates.at(
      static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(templates.size()))));
  ++index;
  platform::GameObject& spawned = gameObject().scene().Instantiate(recipe, root.get());
  spawned.setName(std::to_string(index));
  pool.emplace_back(spawned);
}

void PlayerManager::PlayerTweenPlay() {
  ForEachAlive(PlayerListPool, [](platform::GameObject& walker) {
    PauseRoute(walker);
    // The leading :: is needed because the member list Player hides the class of that name.
    if (auto* pedestrian = walker.GetComponent<::Player>()) pedestrian->Idle();
  });
}

void PlayerManager::PlayerTweenPause() {
  // Drops a resume still waiting, so that repeated calls leave only the latest one pending.
  StopCoroutine(resume_);
  resume_ = StartCoroutine(ResumeQueue());
}

platform::Routine PlayerManager::ResumeQueue() {
  co_await platform::WaitForSeconds{platform::Random::Range(0.1f, 1.0f)};
  // The pool is walked after the wait, so pedestrians who joined or left meanwhile are accounted
  // for.
  ForEachAlive(PlayerListPool, [](platform::GameObject& walker) {
    PlayRoute(walker);
    if (auto* pedestrian = walker.GetComponent<::Player>()) pedestrian->Walk();
  });
}

void PlayerManager::DOPause() {
  ForEachAlive(PlayerListPool, PauseRoute);
  ForEachAlive(CarsListPool, PauseRoute);
}

void PlayerManager::DOPlay() {
  ForEachAlive(PlayerListPool, [this](platform::GameObject& walker) {
    auto* pedestrian = walker.GetComponent<::Player>();
    // While the door flag is up, walkers only turn idle and their paths are not restarted; the
    // cars below play regardless.
    if (IsPlayerDoorEnd) {
      if (pedestrian) pedestrian->Idle();
      return;
    }
    PlayRoute(walker);
    if (pedestrian) pedestrian->Walk();
  });
  ForEachAlive(CarsListPool, PlayRoute);
}

void PlayerManager::AllCarsSpeedOpen(fireworksType fireworksType) {
  ForEachAlive(CarsListPool, [this, fireworksType](platform::GameObject& car) {
    if (auto* route = RouteOf(car))
      route->TweenTimeScale(CarBasedSpeed() + kCarBoost, kConvoyBoostSeconds);
    const bool white = fireworksType == fireworksType::white;
    // Child 0 is the white flame and child 1 serves every other type; the unused one goes off, so
    // a change of type never leaves both burning.
    SetFlame(car, white ? 1 : 0, false);
    SetFlame(car, white ? 0 : 1, true);
  });
}

void PlayerManager::AllCarsSpeedClose() {
  ForEachAlive(CarsListPool, [this](platform::GameObject& car) {
    if (auto* route = RouteOf(car)) route->TweenTimeScale(CarBasedSpeed(), kConvoyBoostSeconds);
    SetFlame(car, 0, false);
    SetFlame(car, 1, false);
  });
}
