#pragma once

#include <string_view>

#include "platform/Event.h"

namespace platform {

enum class AdErrorCode {
  NotInitialised,  // the service was not initialised for this kind of ad
  NoFill,          // the network had no ad to give
};

struct AdError {
  AdErrorCode code;
  std::string_view message;  // a text made once, held by the service
};

// The sixteen notifications of the ad-mediation service. They are raised on
// the main thread, inside the frame loop; a showing's rewarded notice always
// comes before its closed notice.
struct AdNotifications {
  Event<> bannerLoaded;
  Event<const AdError&> bannerFailedToLoad;
  Event<> bannerOpening;
  Event<> bannerClosed;
  Event<> bannerClicked;
  Event<> bannerLeavingApplication;

  Event<> interstitialLoaded;
  Event<const AdError&> interstitialFailedToLoad;
  Event<> interstitialOpening;
  Event<> interstitialClosed;
  Event<> interstitialClicked;

  Event<> rewardedVideoLoaded;
  Event<bool> rewardedVideoClosed;  // whether the showing earned its reward
  Event<> rewardedVideoOpening;
  Event<> rewardedVideoRewarded;
  Event<> rewardedVideoClicked;
};

}  // namespace platform
