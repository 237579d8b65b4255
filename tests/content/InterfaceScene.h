#pragma once

#include <string>

#include "platform/outside/EventLogAnalytics.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/Fresh.h"

namespace content_testing {

// The real player scene (worlds, hub and interface) on a fresh process
// state, the real tables and the simulated ad network.
class InterfaceScene : public testing_support::Fresh {
 protected:
  static constexpr float kStep = 0.1f;

  InterfaceScene();

  // Builds the scene and runs its first frame.
  void Build();
  void Seconds(float seconds);
  // Waits until the network has its first ads.
  void LoadAds();
  // One frame that also takes the queued input, as the window's loop does.
  void InputFrame();
  // The device's back key, pressed in one frame and released in the next.
  void PressBack();

  // An object below the interface root by its path of names ("A/B/C"),
  // active or not; fails the test when there is none.
  platform::GameObject& At(const std::string& path) const;
  platform::Button& ButtonAt(const std::string& path) const;
  const std::string& TextAt(const std::string& path) const;
  bool Shown(const std::string& path) const { return At(path).activeInHierarchy(); }
  // Clicks the button as a tap does.
  void Tap(const std::string& path) const { ButtonAt(path).Click(); }

  // How many simple analytics events with this id were sent.
  int Events(const std::string& id) const;

  platform::SimulatedAdNetwork& network = platform::SimulatedAdNetwork::Current();
  platform::EventLogAnalytics& analytics = platform::EventLogAnalytics::Current();
  platform::GameObject* ui = nullptr;
};

}  // namespace content_testing
