#pragma once

#include <vector>

#include "core/SharedTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"

// The world popup: one button per world, the current world's tinted blue.
class ChangeScenariosWin : public platform::Behaviour {
 public:
  // Set when the popup is first opened; until then there is nothing to tint.
  static ChangeScenariosWin* Instance();

  // The world buttons in the order of the popup's children, world 1 first.
  std::vector<platform::Ref<platform::Button>> SceneItemList;

  void Init();
  void RefreshUIState(WorldId _worldId);

  void Awake() override;
};
