#pragma once

#include <vector>

#include "core/SharedTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

// One world button of the world popup: locked, with the level it needs,
// until the player level reaches it.
class ChangeScenariosItem : public platform::Behaviour {
 public:
  WorldId scenesType = WorldId::None;
  platform::Ref<platform::Text> LockTextLv;
  std::vector<platform::Ref<platform::GameObject>> LockObj;  // the lock overlay

  // Applies the lock rule to the button on its own object.
  void RefreshUIState();

  void Update() override;
};
