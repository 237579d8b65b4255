#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/outside/AdNotifications.h"
#include "platform/outside/MainThreadQueue.h"

namespace platform {

enum class AdKind { Interstitial, RewardedVideo, Banner };

// What the game starts the service with.
struct AdMediationSetup {
  std::string appKey{};
  bool gdprConsent = false;
  std::vector<AdKind> kinds{};  // the kinds of ad the game shows
  // A second network the mediation can include; empty when it is not used.
  std::string secondNetworkAppKey{};
  std::string secondNetworkInterstitialUnit{};
  std::string secondNetworkVideoUnit{};

  bool has(AdKind kind) const { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }
};

// The ad-mediation service: interstitials, rewarded videos and banners. Its
// notifications are queued and raised in the frame loop of the active scene
// (in its outside-services phase), never from inside a call.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void SetAdapterDebug(bool on) = 0;
  virtual void Init(const AdMediationSetup& setup) = 0;

  // Ignored while an interstitial is loaded or loading.
  virtual void LoadInterstitial(bool retryOnFailure) = 0;
  virtual bool IsInterstitialReady() const = 0;
  // False, with no notification, when none is ready.
  virtual bool ShowInterstitial() = 0;

  // The service loads rewarded videos by itself.
  virtual bool IsRewardedVideoReady() const = 0;
  // False, with no notification, when none is ready.
  virtual bool ShowRewardedVideo() = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  AdNotifications& notifications() { return notifications_; }

  // Once per frame: the service moves on by `dt` and its queued
  // notifications are raised.
  void RunFrame(float dt) {
    Advance(dt);
    queue_.DeliverPending();
  }

  // The service in use: the simulated network unless another is installed.
  // The active scene delivers its notifications in its frame loop.
  static AdMediation& Current();
  static void Use(std::unique_ptr<AdMediation> service);

 protected:
  virtual void Advance(float dt) = 0;
  MainThreadQueue& queue() { return queue_; }

 private:
  AdNotifications notifications_;
  MainThreadQueue queue_{"Ad notification"};
};

}  // namespace platform
