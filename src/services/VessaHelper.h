#pragma once

#include <map>
#include <string>

#include "core/SharedTypes.h"
#include "platform/Event.h"
#include "platform/outside/AdNotifications.h"
#include "platform/outside/SceneMessages.h"
#include "platform/scene/Behaviour.h"
#include "platform/time/Routine.h"

// The game's one point of contact with the ad-mediation and analytics
// services: interstitials, rewarded videos and the routing of their rewards,
// ad-count and play-time milestones, the game's own events, and a few device
// operations through the native plugin. Everything is class-wide; the one
// scene instance takes the per-frame play-time tick and the plugin's messages.
class VessaHelper : public platform::Behaviour, public platform::MessageReceiver {
 public:
  // The name of the scene object the native plugin sends its messages to.
  static constexpr const char* ObjectName = "VessaHelper";

  VessaHelper();

  // The scene instance, once its object has started.
  static VessaHelper* Instance();
  // Purpose of the rewarded video most recently shown.
  static WatchVideoType& watchVideoType();
  // The reward flows' handlers; each receives the purpose of every rewarded
  // video that earned its reward and acts on its own purpose only.
  static platform::Event<WatchVideoType>& WatchVideoCallBack();
  // The video on screen earned its reward and it has not been paid yet.
  static bool IsRewardBased();
  static void SetIsRewardBased(bool value);
  static bool isRegistered();
  static int PopAdCount();
  static int VideoPopAdCount();
  // Whole seconds of play in this process.
  static float GameTime();

  static void RegisterAdEvents();
  static void Vessa_InitGameInitSDK();
  static bool Vessa_IsRewardedVideoReady();
  // True when the video started; its reward, if earned, comes through
  // WatchVideoCallBack when it closes.
  static bool Vessa_PlayVideoAD(WatchVideoType _watchVideoType);
  // Rewarded videos are loaded by the ad service itself: a request hook only.
  static void Vessa_GetVideoAD() {}
  static void Vessa_PopAD();
  static void Vessa_GetPopAD();
  static void Vessa_EventStatistics(const std::string& strParam);
  static void Vessa_AFEventStatistics(const std::string& eventId,
                                      const std::map<std::string, std::string>& keyValuePairs);
  static void Vessa_AFEventCounts(bool IsVp);
  static void Vessa_EventStatisticsTimer();

  static void Vessa_GetGameType();
  static void Vessa_BannerAD();
  static void Vessa_CloseBannerAD();
  static void Vessa_ExitApp();
  static void Vessa_ShareCircle(const std::string& strParam);
  // True only on a local-area connection (Wi-Fi or cable).
  static bool Vessa_IsNetWork();
  static platform::Routine WaitForTime(float fSleep);

  // The native plugin's answers.
  void Vessa_InitGameInitSDKCallBack(const std::string& strParam);
  void Vessa_GetGameTypeCallBack(const std::string& strParam);
  void Vessa_GetVideoADCallBack(const std::string& strParam);
  void Vessa_ShareCircleCallBack(const std::string& strParam);
  void Vessa_ExitAppCallBack(const std::string& strParam);

  // The ad-mediation service's notifications.
  static void BannerOnAdLoaded();
  static void BannerOnAdFailedToLoad(const platform::AdError& error);
  static void BannerOnAdOpening();
  static void BannerOnAdClosed();
  static void BannerOnAdClick();
  static void BannerOnAdLeavingApplication();
  static void InterstitialOnAdLoaded();
  static void InterstitialOnAdFailedToLoad(const platform::AdError& error);
  static void InterstitialOnAdOpening();
  static void InterstitialOnAdClosed();
  static void InterstitialOnAdClick();
  static void RewardVideoOnAdLoaded();
  static void RewardVideoOnAdClosed(bool hasReward);
  static void RewardVideoOnAdOpening();
  static void RewardVideoOnAdRewarded();
  static void RewardVideoOnAdClick();

  void Start() override;
  void Update() override;
};
