/*
 * Imitates an ad network with timers and a random draw. Init accepts a valid key, after which each
 * kind of ad loads in its own loader: Advance counts the wait down and Fills decides whether an ad
 * came. Showing a full-screen ad empties its slot and sets playing_, which blocks a second one
 * until Close clears it. Outcomes go through Notify into the base class's queue, which RunFrame
 * empties after Advance, so callers never get a notice from inside their own call.
 */
#include "platform/outside/SimulatedAdNetwork.h"

#include <utility>

#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/outside/AdAppKey.h"
#include "platform/outside/ServiceInUse.h"

namespace platform {

namespace {

ServiceInUse<AdMediation, SimulatedAdNetwork> adService;

// Every notification the network posts.
constexpr AdNotice kBannerLoaded{"banner loaded",
                                 [](AdNotifications& n) { n.bannerLoaded.Raise(); }};
// Both banner failures carry the same label; handlers tell them apart by the error code.
constexpr AdNotice kBannerNotInitialised{
    "banner failed to load", [](AdNotifications& n) {
      n.bannerFailedToLoad.Raise(
          {AdErrorCode::NotInitialised, "the ad service was not initialised for banners"});
    }};
constexpr AdNotice kBannerNoFill{
    "banner failed to load", [](AdNotifications& n) {
      n.bannerFailedToLoad.Raise({AdErrorCode::NoFill, "no banner to fill"});
    }};
constexpr AdNotice kBannerOpening{"banner opening",
                                  [](AdNotifications& n) { n.bannerOpening.Raise(); }};
constexpr AdNotice kBannerClosed{"banner closed",
                                 [](AdNotifications& n) { n.bannerClosed.Raise(); }};
constexpr AdNotice kBannerClicked{"banner clicked",
                                  [](AdNotifications& n) { n.bannerClicked.Raise(); }};
constexpr AdNotice kBannerLeaving{"banner leaving the application",
                                  [](AdNotifications& n) { n.bannerLeavingApplication.Raise(); }};
constexpr AdNotice kInterstitialLoaded{"interstitial loaded",
                                       [](AdNotifications& n) { n.interstitialLoaded.Raise(); }};
constexpr AdNotice kInterstitialNotInitialised{
    "interstitial failed to load", [](AdNotifications& n) {
      n.interstitialFailedToLoad.Raise(
          {AdErrorCode::NotInitialised, "the ad service was not initialised for interstitials"});
    }};
constexpr AdNotice kInterstitialNoFill{
    "interstitial failed to load", [](AdNotifications& n) {
      n.interstitialFailedToLoad.Raise({AdErrorCode::NoFill, "no interstitial to fill"});
    }};
constexpr AdNotice kInterstitialOpening{"interstitial opening",
                                        [](AdNotifications& n) { n.interstitialOpening.Raise(); }};
constexpr AdNotice kInterstitialClosed{"interstitial closed",
                                       [](AdNotifications& n) { n.interstitialClosed.Raise(); }};
constexpr AdNotice kInterstitialClicked{"interstitial clicked",
                                        [](AdNotifications& n) { n.interstitialClicked.Raise(); }};
constexpr AdNotice kVideoLoaded{"rewarded video loaded",
                                [](AdNotifications& n) { n.rewardedVideoLoaded.Raise(); }};
constexpr AdNotice kVideoOpening{"rewarded video opening",
                                 [](AdNotifications& n) { n.rewardedVideoOpening.Raise(); }};
constexpr AdNotice kVideoRewarded{"rewarded video rewarded",
                                  [](AdNotifications& n) { n.rewardedVideoRewarded.Raise(); }};
// The functions here capture nothing, so each value of the reward flag needs a notice of its own.
constexpr AdNotice kVideoClosedRewarded{
    "rewarded video closed", [](AdNotifications& n) { n.rewardedVideoClosed.Raise(true); }};
constexpr AdNotice kVideoClosedUnrewarded{
    "rewarded video closed", [](AdNotifications& n) { n.rewardedVideoClosed.Raise(false); }};
constexpr AdNotice kVideoClicked{"rewarded video clicked",
                                 [](AdNotifications& n) { n.rewardedVideoClicked.Raise(); }};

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
  // setup_ is filled only after the key has passed, so Init can be called again after a bad key.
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
  // Only videos start loading here; interstitials wait for LoadInterstitial and banners for
  // ShowBanner.
  if (setup.has(AdKind::RewardedVideo)) StartLoad(video_, true);
}

void SimulatedAdNetwork::LoadInterstitial(bool retryOnFailure) {
  if (!setup_ || !setup_->has(AdKind::Interstitial)) {
    Notify(kInterstitialNotInitialised);
    return;
  }
  // A load already under way also keeps the retry choice it was started with.
  if (interstitial_.state == Slot::Empty) StartLoad(interstitial_, retryOnFailure);
}

bool SimulatedAdNetwork::IsInterstitialReady() const {
  // An interstitial can finish loading behind a running video, but it is not ready to show until
  // that video closes.
  return interstitial_.state == Slot::Ready && !playing_;
}

bool SimulatedAdNetwork::ShowInterstitial() {
  if (!IsInterstitialReady()) return false;
  // The slot is free from the opening on, so the next interstitial can load while this one plays;
  // it loads only when asked for.
  interstitial_.state = Slot::Empty;
  Show(AdKind::Interstitial, settings_.interstitialSeconds);
  return true;
}

bool SimulatedAdNetwork::IsRewardedVideoReady() const {
  return video_.state == Slot::Ready && !playing_;
}

bool SimulatedAdNetwork::ShowRewardedVideo() {
  if (!IsRewardedVideoReady()) return false;
  // Unlike an interstitial, the next video starts loading by itself, in Close.
  video_.state = Slot::Empty;
  Show(AdKind::RewardedVideo, settings_.videoSeconds);
  return true;
}

void SimulatedAdNetwork::ShowBanner() {
  if (!setup_ || !setup_->has(AdKind::Banner)) {
    Notify(kBannerNotInitialised);
    return;
  }
  // Hiding leaves a loaded banner in its slot, so showing it again needs no load and posts no new
  // loaded notice.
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
  // Ending a showing by hand earns no reward, however long it has run.
  if (playing_) Close(false);
}

void SimulatedAdNetwork::ClickShowing() {
  if (!playing_) return;
  if (playing_->kind == AdKind::Interstitial) {
    Notify(kInterstitialClicked);
  } else {
    Notify(kVideoClicked);
  }
}

void SimulatedAdNetwork::ClickBanner() {
  if (!bannerVisible()) return;
  // The advertiser's page opens outside the game; the stand-in has none, so
  // the player is back at once.
  Notify(kBannerClicked);
  Notify(kBannerOpening);
  Notify(kBannerLeaving);
  Notify(kBannerClosed);
}

void SimulatedAdNetwork::Advance(float dt) {
  // AdvanceLoad writes this only when it returns true, so the three loaders can share it.
  bool filled = false;
  if (AdvanceLoad(interstitial_, dt, filled)) {
    if (filled) {
      Notify(kInterstitialLoaded);
    } else {
      Notify(kInterstitialNoFill);
      // A retry waits the full load time again, and each further miss posts its own notice.
      if (interstitial_.retry) StartLoad(interstitial_, true);
    }
  }
  if (AdvanceLoad(video_, dt, filled)) {
    // Rewarded videos have no failure notice: the service just tries again.
    if (filled) {
      Notify(kVideoLoaded);
    } else {
      StartLoad(video_, true);
    }
  }
  if (AdvanceLoad(banner_, dt, filled)) {
    if (filled) {
      Notify(kBannerLoaded);
    } else {
      // A miss also withdraws the request to show; the game has to call ShowBanner again.
      bannerShown_ = false;
      Notify(kBannerNoFill);
    }
  }
  // Runs after the loads because closing a video starts the next load, which would otherwise lose
  // this frame's dt from its wait.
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
  // With the early outcome, a video of 10 seconds closes at 5 without a reward. Otherwise it runs
  // to 10 and is rewarded, while an interstitial at its full length closes with false.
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
    Notify(kInterstitialOpening);
  } else {
    Notify(kVideoOpening);
  }
}

// Needs a showing in progress. The kind is read before the reset, which destroys it.
void SimulatedAdNetwork::Close(bool rewarded) {
  const AdKind kind = playing_->kind;
  playing_.reset();
  if (kind == AdKind::Interstitial) {
    Notify(kInterstitialClosed);
    return;
  }
  if (rewarded) {
    // The queue keeps the order of posting, so the reward is heard before the closing.
    Notify(kVideoRewarded);
  }
  Notify(rewarded ? kVideoClosedRewarded : kVideoClosedUnrewarded);
  StartLoad(video_, true);
}

bool SimulatedAdNetwork::Fills() {
  // The engine's generator on the network's own state.
  const std::uint64_t z = SplitMix64(random_);
  // The shift leaves 53 bits, as many as a double holds exactly, so the draw never rounds up to 1:
  // a fill rate of 1 fills every time and 0 never does. At 0.75, a draw of 0.5 fills and 0.8 does
  // not.
  const double draw = static_cast<double>(z >> 11) / static_cast<double>(1ULL << 53);  // [0, 1)
  return draw < settings_.fillRate;
}

// The queued call keeps a reference to the notice, so pass only objects that outlive the delivery,
// such as the constants above. The debug line is written at delivery, just before the handlers
// run.
void SimulatedAdNetwork::Notify(const AdNotice& notice) {
  // Small enough for the queue to hold without the heap.
  queue().Post(notice.what, [this, &notice] {
    if (debug_) Log::Info(debugLine_.assign("Ads: ").append(notice.what));
    notice.raise(notifications());
  });
}

}  // namespace platform
