#pragma once

#include <optional>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

// A player who taps the real buttons of the interface: claims every full
// level-up bar, switches to a world when it unlocks and buys the cheapest
// affordable upgrade or decoration. With every video it also takes every
// offered video and, at a level-up or offline reward, waits a few seconds
// for a video to load before it claims plainly; with none it never watches.
class GreedyPolicy {
 public:
  enum class Videos { All, None };
  // How long a claim waits for a video to load.
  static constexpr double kVideoWaitSeconds = 5.0;

  GreedyPolicy(platform::GameObject& interfaceRoot, Videos videos)
      : ui_(interfaceRoot), videos_(videos) {}

  // One look at the screen and at most one tap; true when it tapped.
  bool Act();

 private:
  platform::GameObject* At(const std::string& path) const;
  bool Shown(const std::string& path) const;
  // Taps the button at `path` when it is shown and can be pressed.
  bool TapIfReady(const std::string& path);
  // A claim popup open: the video or, failing that, the plain claim.
  bool Claim(const std::string& popup);
  bool ClosePopups();
  bool TakeOffers();
  bool SwitchToUnlockedWorld();
  bool BuyCheapest();

  platform::GameObject& ui_;
  Videos videos_;
  std::optional<double> waitingSince_;  // game time a claim began to wait for a video
};
