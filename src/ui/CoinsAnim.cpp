/*
 * Keeps a pool of coins and launches idle ones for each burst. ShowAnim takes the start point and
 * the amount from FlyAniController, so both must be set there first. Update then moves the coins
 * in use, and each arrival comes back through EndAnim, which raises BurstArrived on the first
 * arrival after a launch and switches the behaviour off once no coin is in flight.
 */
#include "ui/CoinsAnim.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/FlyAniController.h"

void CoinsAnim::Start() {
  if (!IsInit) InitPool();
  // A burst may come before Start; isAnim then keeps the updates running, which a plain switch-off
  // here would stop.
  setEnabled(isAnim);
}

void CoinsAnim::InitPool() {
  IsInit = true;
  platform::Scene& scene = gameObject().scene();
  // A negative count gives an empty pool, for which ShowAnim starts nothing.
  coinsParams.resize(static_cast<std::size_t>(std::max(objectPoolCount, 0)));
  for (std::size_t i = 0; i < coinsParams.size(); ++i) {
    CoinParam& coin = coinsParams[i];
    coin.gObject = scene.Instantiate(coinObject, &gameObject());
    // The idle coins wait at the depth the coin image was made for.
    if (i == 0) hidePos.z = coin.gObject->transform().position().z;
    coin.ID = static_cast<int>(i);
    coin.hidePos = hidePos;
    coin.startZ = hidePos.z;
    coin.endAnim = [this](int index) { EndAnim(index); };
    coin.Hide();
  }
}

int CoinsAnim::CoinsFor(int coinsAdded) const {
  // With both bounds at -1 an amount of 100 gives 101/0, which is infinity, so t becomes 1 and the
  // default settings yield 25 coins.
  const float ratio = static_cast<float>(coinsAdded - _minCoinsAddValue) /
                      static_cast<float>(_maxCoinsAddValue - _minCoinsAddValue);
  // Written so that the 0/0 of an amount of -1 falls to 0.
  const float t = ratio > 1.0f ? 1.0f : (ratio > 0.0f ? ratio : 0.0f);
  const float count =
      static_cast<float>(minAnimCount) + static_cast<float>(maxAnimCount - minAnimCount) * t;
  return static_cast<int>(std::nearbyint(count));  // halves to even
}

void CoinsAnim::ShowAnim() {
  if (!IsInit) InitPool();
  // Looked up at the burst, so that a counter made after the pool still counts.
  if (!target) target = CoinsAnimTarget::Instances();
  FlyAniController& fly = FlyAniController::Instance();
  currentAnimsCount = CoinsFor(fly.flyCount);
  const platform::Transform* destination = target ? target->Endpos() : nullptr;
  if (!destination || coinsParams.empty()) return;

  int started = 0;
  for (CoinParam& coin : coinsParams) {
    if (!coin.used) {
      coin.Start({fly.canvasPos.x, fly.canvasPos.y, coin.startZ},
                 platform::Random::Visual().Range(scaleRandomFrom, scaleRandomTo),
                 destination->position(), minDistanceToDone, translateSpeedParam,
                 directionSpeedParam, rotationSpeedParam);
      ++started;
    }
    // Checked after the launch, so a count of 0 still starts the first coin if it is idle. With
    // too few idle coins the burst is simply smaller.
    if (started >= currentAnimsCount) break;
  }
  awaitingArrival_ = started > 0;
  isAnim = true;
  setEnabled(true);
}

void CoinsAnim::Update() {
  for (CoinParam& coin : coinsParams) {
    if (coin.used) coin.Fly();
  }
}

void CoinsAnim::EndAnim(int /*index*/) {
  if (awaitingArrival_) {
    awaitingArrival_ = false;
    BurstArrived.Raise();
  }
  // The arriving coin has already cleared its own flag in Hide, so the last one finds none in use.
  const bool flying = std::any_of(coinsParams.begin(), coinsParams.end(),
                                  [](const CoinParam& coin) { return coin.used; });
  if (flying) return;
  isAnim = false;
  setEnabled(false);
}
