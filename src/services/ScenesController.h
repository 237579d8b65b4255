#pragma once

#include <vector>

#include "core/SharedTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

// Switches between the four worlds of the scene: only the current world's
// root is active, and its name is stored as the suffix of every per-world key.
class ScenesController : public platform::Behaviour {
 public:
  static ScenesController* Instance();
  // The stored current world; None when the stored name is none of the four.
  static WorldId StoredWorld();

  std::vector<platform::Ref<platform::GameObject>> Scenes;  // the world roots

  void ChangeScenarios(WorldId worldId);

  void Awake() override;
};
