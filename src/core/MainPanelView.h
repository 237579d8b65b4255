#pragma once

#include "platform/scene/Behaviour.h"

// What the layers below the interface ask of the main screen: a fresh look
// after a world switch and the offline-reward popup. MainPanel is the one.
class MainPanelView : public platform::Behaviour {
 public:
  // The remembered panel, or the first one in the loaded scene, so that the
  // start-up check finds it whichever of the two objects was built first.
  static MainPanelView* Instance();

  virtual void InitMainPanel() = 0;
  virtual void OpenOfflineRewardPopup() = 0;

  void Awake() override;
};
