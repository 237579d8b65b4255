#pragma once

#include <array>

#include "core/SharedTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

// The five anchors of a world where the rising coin texts appear.
using CoinAnchors = std::array<platform::Ref<platform::GameObject>, 5>;

// On each world root: which world the root belongs to and where its rising
// coin texts appear. The root also carries the world's celebration effect.
// The manager whose root became active last is the current world's.
class ScenesManager : public platform::Behaviour {
 public:
  // Never cleared: while every root is inactive it still names the last world shown.
  static ScenesManager* Instances();

  WorldId worldId = WorldId::None;
  CoinAnchors CoinRoot;

  void OnEnable() override;
};
