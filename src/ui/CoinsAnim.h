#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "ui/CoinsAnimCoinParam.h"
#include "ui/CoinsAnimSpeedParam.h"
#include "ui/CoinsAnimTarget.h"

// The coin burst: scatters pooled coin images from the start point that
// FlyAniController holds; each accelerates, curves towards the target and is
// hidden when it arrives. Its per-frame update runs only while coins fly.
class CoinsAnim : public platform::Behaviour {
 public:
  using SpeedParam = CoinsAnimSpeedParam;
  using CoinParam = CoinsAnimCoinParam;

  platform::Ref<CoinsAnimTarget> target;  // unset: the registered target
  platform::Template coinObject;          // the recipe of every pooled coin
  int objectPoolCount = 50;
  int minAnimCount = 1;
  int maxAnimCount = 25;
  SpeedParam translateSpeedParam;  // units per second
  SpeedParam directionSpeedParam;  // fraction of the turn per second
  SpeedParam rotationSpeedParam;   // degrees per second
  float scaleRandomFrom = 0.2f;
  float scaleRandomTo = 0.5f;
  float minDistanceToDone = 0.01f;  // in the screen plane

  bool IsInit = false;
  std::vector<CoinParam> coinsParams;
  glm::vec3 hidePos{189.265f, 335.352f, 66.56f};
  int currentAnimsCount = 0;
  bool isAnim = false;
  // The first coin of a burst has reached the target.
  platform::Event<> BurstArrived;

  void ShowAnim();
  void EndAnim(int index);

  void Start() override;
  void Update() override;

 private:
  void InitPool();
  int CoinsFor(int coinsAdded) const;

  bool awaitingArrival_ = false;

  // Both bounds are fixed at -1: the range is empty and every positive
  // amount maps onto the largest burst.
  static constexpr int _minCoinsAddValue = -1;
  static constexpr int _maxCoinsAddValue = -1;
};
