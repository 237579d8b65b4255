#pragma once

#include <vector>

#include "city/GarbageType.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

class CityGarbageItem;

// Which pickup effect a garbage type spawns.
struct MashTypeL {
  GarbageType garbageType = GarbageType::garbage_1;
  platform::Template ps;
};

// The trigger volume in front of the cleaning crew: it sweeps up the garbage
// items the world's garbage level allows and pays each one a second later.
class CityCleaner : public platform::Behaviour {
 public:
  CityCleaner();

  // Pickup effects by garbage type; several entries may name one type.
  std::vector<MashTypeL> GarbageType;
  platform::Ref<platform::ParticleEffect> CoinParticleSystem;
  // A payout this soon (seconds) after the last shown floating number shows
  // on it, as their sum, its own number hidden: numbers never stack into a blur.
  float NumberMergeSeconds = 0.6f;

  // Pays one item at today's tool price, doubled while double income runs.
  void IncreaseCoins();
  // The level-up bar's fill, from 0 to 1.
  float LevelUpBarFill();
  // Whether the crew takes this item: garbage the world's garbage level allows.
  static bool Takes(const platform::GameObject& item);

  void OnTriggerEnter(platform::Collider& other) override;

 private:
  void PickUp(platform::GameObject& item);
  void SpawnPickupEffects(::GarbageType type);
  void ShowNumber(float amount);

  platform::Ref<platform::GameObject> lastNumber_;
  float lastNumberAmount_ = 0.0f;
  double lastNumberTime_ = 0.0;
};
