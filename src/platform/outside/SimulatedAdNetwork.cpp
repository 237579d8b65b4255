#include "platform/outside/SimulatedAdNetwork.h"

#include <utility>

#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/outside/AdAppKey.h"
#include "platform/outside/ServiceInUse.h"

namespace platform {

namespace {

ServiceInUse<AdMediation, SimulatedAdNetwork> adService;

AdError NotInitialised(const char* kind) {
  return {AdErrorCode::NotInitialised,
          std::string("the ad service was not initialised for ") + kind};
}

}  // namespace

AdMediation& AdMediation::Current() {
  return adService.get();
}

void AdMediation::Use(std::unique_ptr<AdMediation> service) {
  adService.Use(std::move(service));
}

SimulatedAdNetwork& SimulatedAdNetwork::Current() {
  return adService.simulated("the ad service");
}

void SimulatedAdNetwork::Init(const AdMediationSetup& setup) {
  if (setup_) {
    Log::Warning("Ads: already initialised; Init ignored");
    return;
  }
  if (!IsValidAdAppKey(setup.appKey)) {
    Log::Error("Ads: application key \"" + setup.appKey +
               "\" is not 8 lowercase hexadecimal characters (set CITYSWEEP_AD_APP_KEY); no ads "
               "will load");
    return;
  }
  setup_ = setup;
  if (setup.has(AdKind::RewardedVideo)) StartLoad(video_, true);
}

void SimulatedAdNetwork::LoadInterstitial(bool retryOnFailure) {
  if (!setup_ || !setup_->has(AdKind::Interstitial)) {
    Notify("interstitial failed to load",
           [error = NotInitialised("interstitials")](AdNotifications& n) {
             n.interstitialFailedToLoad.Raise(error);
           });
    return;
  }
  if (interstitial_.state == Slot::Empty) StartLoad(interstitial_, retryOnFailure);
}

bool SimulatedAdNetwork::IsInterstitialReady() const {
  return interstitial_.state == Slot::Ready && !playing_;
}

bool SimulatedAdNetwork::ShowInterstitial() {
  if (!IsInterstitialReady()) return false;
  interstitial_.state = Slot::Empty;
  Show(AdKind::Interstitial, settings_.interstitialSeconds);
  return true;
}

bool SimulatedAdNetwork::IsRewardedVideoReady() const {
  return video_.state == Slot::Ready && !playing_;
}

bool SimulatedAdNetwork::ShowRewardedVideo() {
  if (!IsRewardedVideoReady()) return false;
  video_.state = Slot::Empty;
  Show(AdKind::RewardedVideo, settings_.videoSeconds);
  return true;
}

void SimulatedAdNetwork::ShowBanner() {
  if (!setup_ || !setup_->has(AdKind::Banner)) {
    Notify("banner failed to load", [error = NotInitialised("banners")](AdNotifications& n) {
      n.bannerFailedToLoad.Raise(error);
    });
    return;
  }
  bannerShown_ = true;
  if (banner_.state == Slot::Empty) StartLoad(banner_, false);
}

void SimulatedAdNetwork::HideBanner() {
  bannerShown_ = false;
}

std::optional<AdShowing> SimulatedAdNetwork::showing() const {
  if (!playing_) return std::nullopt;
  return AdShowing{playing_->kind, playing_->length, playing_->length - playing_->elapsed};
}

void SimulatedAdNetwork::CloseShowing() {
  if (playing_) Close(false);
}

void SimulatedAdNetwork::ClickShowing() {
  if (!playing_) return;
  if (playing_->kind == AdKind::Interstitial) {
    Notify("interstitial clicked", [](AdNotifications& n) { n.interstitialClicked.Raise(); });
  } else {
    Notify("rewarded video clicked", [](AdNotifications& n) { n.rewardedVideoClicked.Raise(); });
  }
}

void SimulatedAdNetwork::ClickBanner() {
  if (!bannerVisible()) return;
  // The advertiser's page opens outside the game; the stand-in has none, so
  // the player is back at once.
  Notify("banner clicked", [](AdNotifications& n) { n.bannerClicked.Raise(); });
  Notify("banner opening", [](AdNotifications& n) { n.bannerOpening.Raise(); });
  Notify("banner leaving the application",
         [](AdNotifications& n) { n.bannerLeavingApplication.Raise(); });
  Notify("banner closed", [](AdNotifications& n) { n.bannerClosed.Raise(); });
}

void SimulatedAdNetwork::Advance(float dt) {
  bool filled = false;
  if (AdvanceLoad(interstitial_, dt, filled)) {
    if (filled) {
      Notify("interstitial loaded", [](AdNotifications& n) { n.interstitialLoaded.Raise(); });
    } else {
      Notify("interstitial failed to load", [](AdNotifications& n) {
        n.interstitialFailedToLoad.Raise({AdErrorCode::NoFill, "no interstitial to fill"});
      });
      if (interstitial_.retry) StartLoad(interstitial_, true);
    }
  }
  if (AdvanceLoad(video_, dt, filled)) {
    // Rewarded videos have no failure notice: the service just tries again.
    if (filled) {
      Notify("rewarded video loaded", [](AdNotifications& n) { n.rewardedVideoLoaded.Raise(); });
    } else {
      StartLoad(video_, true);
    }
  }
  if (AdvanceLoad(banner_, dt, filled)) {
    if (filled) {
      Notify("banner loaded", [](AdNotifications& n) { n.bannerLoaded.Raise(); });
    } else {
      bannerShown_ = false;
      Notify("banner failed to load", [](AdNotifications& n) {
        n.bannerFailedToLoad.Raise({AdErrorCode::NoFill, "no banner to fill"});
      });
    }
  }
  AdvanceShowing(dt);
}

void SimulatedAdNetwork::StartLoad(Loader& loader, bool retry) {
  loader.state = Slot::Loading;
  loader.remaining = settings_.loadSeconds;
  loader.retry = retry;
}

bool SimulatedAdNetwork::AdvanceLoad(Loader& loader, float dt, bool& filled) {
  if (loader.state != Slot::Loading) return false;
  loader.remaining -= dt;
  if (loader.remaining > 0.0f) return false;
  filled = Fills();
  loader.state = filled ? Slot::Ready : Slot::Empty;
  return true;
}

void SimulatedAdNetwork::AdvanceShowing(float dt) {
  if (!playing_) return;
  playing_->elapsed += dt;
  const bool video = playing_->kind == AdKind::RewardedVideo;
  if (video && settings_.outcome == VideoOutcome::ClosedEarly &&
      playing_->elapsed >= playing_->length * 0.5f) {
    Close(false);
  } else if (playing_->elapsed >= playing_->length) {
    Close(video);
  }
}

void SimulatedAdNetwork::Show(AdKind kind, float length) {
  playing_ = Playing{kind, length};
  if (kind == AdKind::Interstitial) {
    Notify("interstitial opening", [](AdNotifications& n) { n.interstitialOpening.Raise(); });
  } else {
    Notify("rewarded video opening", [](AdNotifications& n) { n.rewardedVideoOpening.Raise(); });
  }
}

void SimulatedAdNetwork::Close(bool rewarded) {
  const AdKind kind = playing_->kind;
  playing_.reset();
  if (kind == AdKind::Interstitial) {
    Notify("interstitial closed", [](AdNotifications& n) { n.interstitialClosed.Raise(); });
    return;
  }
  if (rewarded) {
    Notify("rewarded video rewarded", [](AdNotifications& n) { n.rewardedVideoRewarded.Raise(); });
  }
  Notify("rewarded video closed",
         [rewarded](AdNotifications& n) { n.rewardedVideoClosed.Raise(rewarded); });
  StartLoad(video_, true);
}

bool SimulatedAdNetwork::Fills() {
  // The engine's generator on the network's own state.
  const std::uint64_t z = SplitMix64(random_);
  const double draw = static_cast<double>(z >> 11) / static_cast<double>(1ULL << 53);  // [0, 1)
  return draw < settings_.fillRate;
}

void SimulatedAdNetwork::Notify(std::string what, std::function<void(AdNotifications&)> raise) {
  queue().Post("Ad notification " + what, [this, what, raise = std::move(raise)] {
    if (debug_) Log::Info("Ads: " + what);
    raise(notifications());
  });
}

}  // namespace platform
