#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/outside/AdMediation.h"

namespace platform {

// What the viewer of a rewarded video does when nobody closes it by hand.
enum class VideoOutcome {
  Rewarded,     // watches to the end: rewarded, then closed
  ClosedEarly,  // closes it halfway: closed without reward
};

struct AdNetworkSettings {
  float fillRate = 1.0f;  // chance that a load finds an ad
  float loadSeconds = 2.0f;
  float interstitialSeconds = 5.0f;
  float videoSeconds = 15.0f;
  VideoOutcome outcome = VideoOutcome::Rewarded;
};

// The ad on screen, for the window's overlay.
struct AdShowing {
  AdKind kind;
  float length;
  float secondsLeft;
};

// A notification the stand-in network posts, made once: its name and how it
// is raised.
struct AdNotice {
  const char* what;
  void (*raise)(AdNotifications&);
};

// The stand-in ad network: loads take `loadSeconds` of game time and fill at
// `fillRate` (drawn from its own seeded source, so runs repeat for a seed and
// the game's random numbers are untouched); an ad on screen counts down its
// length in game time and then closes by itself.
// Rewarded videos load at initialisation and again after each showing or
// failed load.
class SimulatedAdNetwork : public AdMediation {
 public:
  static SimulatedAdNetwork& Current();

  void SetAdapterDebug(bool on) override { debug_ = on; }
  void Init(const AdMediationSetup& setup) override;
  void LoadInterstitial(bool retryOnFailure) override;
  bool IsInterstitialReady() const override;
  bool ShowInterstitial() override;
  bool IsRewardedVideoReady() const override;
  bool ShowRewardedVideo() override;
  void ShowBanner() override;
  void HideBanner() override;

  AdNetworkSettings& settings() { return settings_; }
  void Seed(std::uint64_t seed) { random_ = seed; }
  // The setup the service was initialised with; nothing before Init or after
  // an Init it refused.
  const std::optional<AdMediationSetup>& setup() const { return setup_; }

  std::optional<AdShowing> showing() const;
  // The viewer's close button: a rewarded video closed before its end earns nothing.
  void CloseShowing();
  void ClickShowing();
  bool bannerVisible() const { return banner_.state == Slot::Ready && bannerShown_; }
  void ClickBanner();

 protected:
  void Advance(float dt) override;

 private:
  enum class Slot { Empty, Loading, Ready };
  struct Loader {
    Slot state = Slot::Empty;
    float remaining = 0.0f;
    bool retry = false;
  };
  struct Playing {
    AdKind kind;
    float length;
    float elapsed = 0.0f;
  };

  void StartLoad(Loader& loader, bool retry);
  // Counts a load down; true when it finished now, with `filled` telling how.
  bool AdvanceLoad(Loader& loader, float dt, bool& filled);
  void AdvanceShowing(float dt);
  void Show(AdKind kind, float length);
  void Close(bool rewarded);
  bool Fills();
  void Notify(const AdNotice& notice);

  AdNetworkSettings settings_;
  std::optional<AdMediationSetup> setup_;
  std::uint64_t random_ = 0xad5eed;
  bool debug_ = false;
  Loader interstitial_;
  Loader video_;
  Loader banner_;
  bool bannerShown_ = false;
  std::optional<Playing> playing_;
  std::string debugLine_;  // kept between notices
};

}  // namespace platform
