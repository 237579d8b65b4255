#pragma once

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

// A player who taps the real buttons of the interface: claims every full
// level-up bar, takes every offered video, switches to a world when it
// unlocks and buys the cheapest affordable upgrade or decoration.
class GreedyPolicy {
 public:
  explicit GreedyPolicy(platform::GameObject& interfaceRoot) : ui_(interfaceRoot) {}

  // One look at the screen and at most one tap.
  void Act();

 private:
  platform::GameObject* At(const std::string& path) const;
  bool Shown(const std::string& path) const;
  // Taps the button at `path` when it is shown and can be pressed.
  bool TapIfReady(const std::string& path);
  bool ClaimRewards();
  bool ClosePopups();
  bool TakeOffers();
  bool SwitchToUnlockedWorld();
  bool BuyCheapest();

  platform::GameObject& ui_;
};
