/*
 * Sends the game's ad, analytics and plugin requests and handles what comes back. Requests leave
 * through static methods; answers return as ad notices, hooked up once by RegisterAdEvents, or as
 * plugin messages registered in the constructor. A rewarded video runs through three steps:
 * Vessa_PlayVideoAD records its purpose, the rewarded notice sets a flag, and the closed notice
 * pays by raising the callback with that purpose. Each step reads what the previous one left in
 * the shared FacadeState, so their order matters. Ad counts and play time are also written to
 * PlayerPrefs and checked for milestones.
 */
#include "services/VessaHelper.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/SaveRepair.h"
#include "core/StoreKeys.h"
#include "core/StoredValues.h"
#include "platform/ClassWide.h"
#include "platform/device/Application.h"
#include "platform/device/Log.h"
#include "platform/outside/AdAppKey.h"
#include "platform/outside/AdMediation.h"
#include "platform/outside/Analytics.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/TickClock.h"
#include "platform/time/Time.h"
#include "services/AttributionEvents.h"
#include "services/AudioController.h"
#include "services/SDKFactory.h"

using platform::AdMediation;
using platform::Analytics;
using platform::PlayerPrefs;

namespace {

// Shared by the static methods, which have no instance to keep it in; ad notices can therefore be
// handled whether or not the scene object has started.
struct FacadeState {
  platform::Ref<VessaHelper> instance;
  WatchVideoType watchVideoType = WatchVideoType::None;
  platform::Event<WatchVideoType> watchVideoCallBack;
  bool isRewardBased = false;
  bool isRegistered = false;
  int popAdCount = 0;
  int vedioPopAdCount = 0;
  std::map<std::string, std::string> keyValuePairs;   // ad-count events
  std::map<std::string, std::string> keyValuePairs1;  // play-time events
  platform::TickClock playTime;                       // its ticks are the seconds played
};
platform::ClassWide<FacadeState> state;

void Debug(std::string_view line) {
  platform::Log::Info(line);
}

// The end of a video gives the player back the sound they chose in the
// settings, never more.
void RestoreAudio() {
  if (AudioController* audio = AudioController::Instances()) audio->Init();
}

void CloseAudio() {
  if (AudioController* audio = AudioController::Instances()) audio->CloseAudio();
}

// Without text the factory receives an absent value, which stays distinct from an empty string.
void Bridge(SDKTYPE kind, const std::optional<std::string>& text = std::nullopt) {
  SDKFactory::Instance()->GetFunction(kind, text);
}

}  // namespace

VessaHelper::VessaHelper() {
  // These strings are the names the messages are registered under, so renaming a method here does
  // not rename its message.
  RegisterMessage("Vessa_InitGameInitSDKCallBack",
                  [this](const std::string& text) { Vessa_InitGameInitSDKCallBack(text); });
  RegisterMessage("Vessa_GetGameTypeCallBack",
                  [this](const std::string& text) { Vessa_GetGameTypeCallBack(text); });
  RegisterMessage("Vessa_GetVideoADCallBack",
                  [this](const std::string& text) { Vessa_GetVideoADCallBack(text); });
  RegisterMessage("Vessa_ShareCircleCallBack",
                  [this](const std::string& text) { Vessa_ShareCircleCallBack(text); });
  RegisterMessage("Vessa_ExitAppCallBack",
                  [this](const std::string& text) { Vessa_ExitAppCallBack(text); });
}

VessaHelper* VessaHelper::Instance() {
  return state->instance.get();
}
WatchVideoType& VessaHelper::watchVideoType() {
  return state->watchVideoType;
}
platform::Event<WatchVideoType>& VessaHelper::WatchVideoCallBack() {
  return state->watchVideoCallBack;
}
bool VessaHelper::IsRewardBased() {
  return state->isRewardBased;
}
void VessaHelper::SetIsRewardBased(bool value) {
  state->isRewardBased = value;
}
bool VessaHelper::isRegistered() {
  return state->isRegistered;
}
int VessaHelper::PopAdCount() {
  return state->popAdCount;
}
int VessaHelper::VideoPopAdCount() {
  return state->vedioPopAdCount;
}
float VessaHelper::GameTime() {
  return static_cast<float>(state->playTime.ticks());
}

void VessaHelper::Start() {
  // Instance() gives null until this has run, while the static methods work without it.
  state->instance = platform::Ref<VessaHelper>(this);
}

void VessaHelper::Update() {
  Vessa_EventStatisticsTimer();
}

void VessaHelper::RegisterAdEvents() {
  // A second registration would add every handler again, and each closed interstitial would then
  // ask for two loads. The flag is class-wide, so it holds across scene instances.
  if (state->isRegistered) return;
  state->isRegistered = true;
  Debug("Init Start");
  platform::AdNotifications& n = AdMediation::Current().notifications();
  n.bannerLoaded.Add(BannerOnAdLoaded);
  n.bannerFailedToLoad.Add(BannerOnAdFailedToLoad);
  n.bannerOpening.Add(BannerOnAdOpening);
  n.bannerClosed.Add(BannerOnAdClosed);
  n.bannerClicked.Add(BannerOnAdClick);
  n.bannerLeavingApplication.Add(BannerOnAdLeavingApplication);
  n.interstitialLoaded.Add(InterstitialOnAdLoaded);
  n.interstitialFailedToLoad.Add(InterstitialOnAdFailedToLoad);
  n.interstitialOpening.Add(InterstitialOnAdOpening);
  n.interstitialClosed.Add(InterstitialOnAdClosed);
  n.interstitialClicked.Add(InterstitialOnAdClick);
  n.rewardedVideoLoaded.Add(RewardVideoOnAdLoaded);
  n.rewardedVideoClosed.Add(RewardVideoOnAdClosed);
  n.rewardedVideoOpening.Add(RewardVideoOnAdOpening);
  n.rewardedVideoRewarded.Add(RewardVideoOnAdRewarded);
  n.rewardedVideoClicked.Add(RewardVideoOnAdClick);
}

void VessaHelper::Vessa_InitGameInitSDK() {
  Analytics& analytics = Analytics::Current();
  analytics.SetDebug(true);
  analytics.Init();
  analytics.ReportLaunch();
  AdMediation& ads = AdMediation::Current();
  ads.SetAdapterDebug(true);
  ads.Init({.appKey = platform::AdAppKey(),
            .gdprConsent = true,
            .kinds = {platform::AdKind::Interstitial, platform::AdKind::RewardedVideo}});
  // The first interstitial is requested now because Vessa_PopAD shows only one that is already
  // loaded.
  Vessa_GetPopAD();
}

bool VessaHelper::Vessa_IsRewardedVideoReady() {
  return AdMediation::Current().IsRewardedVideoReady();
}

bool VessaHelper::Vessa_PlayVideoAD(WatchVideoType _watchVideoType) {
  Debug("blb show rewardedVideo");
  const bool shown = AdMediation::Current().ShowRewardedVideo();
  // Sound, purpose and count change only when the video really started. A refused showing leaves
  // the player's sound on and the previous purpose in place.
  if (shown) {
    CloseAudio();
    state->watchVideoType = _watchVideoType;
    Vessa_AFEventCounts(false);
  }
  return shown;
}

void VessaHelper::Vessa_PopAD() {
  AdMediation& ads = AdMediation::Current();
  if (ads.IsInterstitialReady()) {
    ads.ShowInterstitial();
    Vessa_AFEventCounts(true);
  } else {
    // With none ready, this call shows and counts nothing; it only requests a load for a later
    // call.
    Vessa_GetPopAD();
  }
}

void VessaHelper::Vessa_GetPopAD() {
  AdMediation::Current().LoadInterstitial(false);
}

void VessaHelper::Vessa_EventStatistics(const std::string& strParam) {
  Analytics::Current().SendEvent(strParam);
}

void VessaHelper::Vessa_AFEventStatistics(const std::string& eventId,
                                          const std::map<std::string, std::string>& keyValuePairs) {
  Analytics::Current().SendRichEvent(eventId, keyValuePairs);
}

void VessaHelper::Vessa_AFEventCounts(bool IsVp) {
  // Emptied first so that an earlier milestone's entry is not sent along with a new one.
  state->keyValuePairs.clear();
  // Made once, and the line kept between calls: a count is written per ad.
  static const std::string popKey = StoreKeys::EventPopAdCount;
  static const std::string videoKey = StoreKeys::EventVideoPopAdCount;
  static std::string line;
  const std::string& key = IsVp ? popKey : videoKey;
  // The next count is built from the stored value, not from the one in memory. PopAdCount and
  // VideoPopAdCount therefore stay 0 in a new process until the first ad of their kind is counted.
  const int count = SaveRepair::NextCount(key, StoredValues::Int(key, 0));
  PlayerPrefs::SetInt(key, count);
  (IsVp ? state->popAdCount : state->vedioPopAdCount) = count;
  // A 32-bit int needs at most 11 characters with its sign, so 16 are enough. std::to_chars writes
  // no terminating zero, which is why the text is appended up to written.ptr.
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, count);
  Debug(line.assign(IsVp ? "插屏计数:" : "视频计数:").append(digits, written.ptr));
  // Counts that are no milestone give an empty optional and send no event.
  if (const auto milestone = AdCountMilestone(IsVp, count)) {
    state->keyValuePairs[milestone->key] = milestone->value;
    Vessa_AFEventStatistics(milestone->name, state->keyValuePairs);
  }
}

void VessaHelper::Vessa_EventStatisticsTimer() {
  // The time is read before Advance moves the clock, so the code below works with the value from
  // before the tick. When the clock goes from 60 to 61, played is 60, giving minutes 1 and seconds
  // 0, and the milestone for minute 1 is checked then.
  const float played = GameTime();
  const int minutes = static_cast<int>(played / 60);
  const float seconds = std::fmod(played, 60.0f);
  // Frames that complete no tick stop here, which keeps the store write and the milestone check
  // from running every frame.
  if (!state->playTime.Advance(platform::Time::deltaTime())) return;
  // Made once: written every second.
  static const std::string key = StoreKeys::EventStatisticsTimer;
  // Stores whole minutes of this process's play, not a total over launches: 125 seconds played
  // gives 2.
  PlayerPrefs::SetFloat(key, static_cast<float>(minutes));
  // The exact comparison with zero works because played holds a whole number of seconds; it lets
  // through one tick per minute.
  if (seconds != 0) return;
  if (const auto milestone = PlayTimeMilestone(minutes)) {
    state->keyValuePairs1.clear();
    state->keyValuePairs1[milestone->key] = milestone->value;
    Vessa_AFEventStatistics(milestone->name, state->keyValuePairs1);
  }
}

void VessaHelper::Vessa_GetGameType() {
  Bridge(SDKTYPE::GAMETYPE);
}
void VessaHelper::Vessa_BannerAD() {
  Bridge(SDKTYPE::BANNERAD);
}
void VessaHelper::Vessa_CloseBannerAD() {
  Bridge(SDKTYPE::CLOSEBANNERAD);
}
void VessaHelper::Vessa_ExitApp() {
  Bridge(SDKTYPE::EXITAPP);
}
void VessaHelper::Vessa_ShareCircle(const std::string& strParam) {
  Bridge(SDKTYPE::SHARECIRCLE, strParam);
}

bool VessaHelper::Vessa_IsNetWork() {
  // Mobile data gives false here even though the device is online.
  return platform::Application::internetReachability() ==
         platform::NetworkReachability::ReachableViaLocalAreaNetwork;
}

platform::Routine VessaHelper::WaitForTime(float fSleep) {
  co_await platform::WaitForSeconds{fSleep};
}

void VessaHelper::Vessa_InitGameInitSDKCallBack(const std::string&) {}
void VessaHelper::Vessa_GetGameTypeCallBack(const std::string&) {}
void VessaHelper::Vessa_GetVideoADCallBack(const std::string&) {}
void VessaHelper::Vessa_ShareCircleCallBack(const std::string&) {}
void VessaHelper::Vessa_ExitAppCallBack(const std::string&) {
  // The application quits when the plugin answers, not when Vessa_ExitApp sends the request.
  platform::Application::Quit();
}

void VessaHelper::BannerOnAdLoaded() {
  Debug("CP:BannerOnAdLoaded");
}
void VessaHelper::BannerOnAdFailedToLoad(const platform::AdError&) {
  Debug("CP:BannerOnAdFailedToLoad");
}
void VessaHelper::BannerOnAdOpening() {
  Debug("CP:BannerOnAdOpening");
}
void VessaHelper::BannerOnAdClosed() {
  Debug("CP:BannerOnAdClosed");
}
void VessaHelper::BannerOnAdClick() {
  Debug("CP:BannerOnAdClick");
}
void VessaHelper::BannerOnAdLeavingApplication() {
  Debug("CP:BannerOnAdLeavingApplication");
}
void VessaHelper::InterstitialOnAdLoaded() {
  Debug("CP:InterstitialOnAdLoaded");
}
// A failed load is only logged. The next request comes when Vessa_PopAD finds no interstitial
// ready.
void VessaHelper::InterstitialOnAdFailedToLoad(const platform::AdError&) {
  Debug("CP:InterstitialOnAdFailedToLoad");
}
void VessaHelper::InterstitialOnAdOpening() {
  Debug("CP:InterstitialOnAdOpening");
}

void VessaHelper::InterstitialOnAdClosed() {
  Debug("CP:InterstitialOnAdClosed");
  // Loads the replacement as soon as one has been shown, so that the next Vessa_PopAD can find it
  // ready.
  Vessa_GetPopAD();
}

void VessaHelper::InterstitialOnAdClick() {
  Debug("CP:InterstitialOnAdClick");
}
void VessaHelper::RewardVideoOnAdLoaded() {
  Debug("CP:RewardVideoOnAdLoaded");
}

void VessaHelper::RewardVideoOnAdClosed(bool) {
  Debug("CP:RewardVideoOnAdClosed");
  // Comes before the reward check, so a video closed without a reward gives the sound back too.
  RestoreAudio();
  // Only a showing that earned its reward pays; the closed notice's own flag
  // is left aside, the rewarded notice having come first.
  if (!state->isRewardBased) return;
  // Cleared before the handlers run, so a repeated closed notice cannot pay the same reward twice,
  // and a flag set during the callback is not wiped afterwards.
  state->isRewardBased = false;
  state->watchVideoCallBack.Raise(state->watchVideoType);
}

void VessaHelper::RewardVideoOnAdOpening() {
  Debug("CP:RewardVideoOnAdOpening");
}

void VessaHelper::RewardVideoOnAdRewarded() {
  Debug("CP:RewardVideoOnAdRewarded");
  // Only marks the reward as earned; payment waits for the closed notice, which also clears the
  // flag.
  state->isRewardBased = true;
  RestoreAudio();
}

void VessaHelper::RewardVideoOnAdClick() {
  Debug("CP:RewardVideoOnAdClick");
}
