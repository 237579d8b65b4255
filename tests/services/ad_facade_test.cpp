/*
 * Drives the static ad facade against a simulated ad network and checks what follows: sound muted
 * and given back, rewards paid, counters stored and logged. Loads and showings end as simulated
 * time passes, so a test that needs a ready ad begins with StartUpAndLoad and then advances time
 * with Seconds. A reward takes two notices in a fixed order: the rewarded one arms the payment and
 * the closed one delivers it to the handlers on the facade's callback. Notices are observed
 * through their log lines, which start with CP:.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "core/StoreKeys.h"
#include "platform/outside/AdAppKey.h"
#include "platform/store/PlayerPrefs.h"
#include "services/SDKConstant.h"
#include "support/CaseName.h"
#include "support/FacadeScene.h"
#include "support/LogLines.h"

namespace {

using platform::AdKind;
using platform::AnalyticsRecord;
using platform::PlayerPrefs;
using platform::VideoOutcome;
using testing_support::FacadeScene;
using testing_support::LinesReading;

using AdFacade = FacadeScene;

TEST_F(AdFacade, StartUpStartsAnalyticsAndAdsWithTheBuildsKeyAndAsksForAnInterstitial) {
  // StartUp registers the notification handlers before it initialises the SDK, so the load notices
  // checked further down already have someone to write them.
  StartUp();
  EXPECT_TRUE(analytics.initialised());
  // A fatal check, because the next line indexes the first record and an empty list would be read
  // out of range.
  ASSERT_EQ(analytics.records().size(), 1u);
  EXPECT_EQ(analytics.records()[0].kind, AnalyticsRecord::Kind::Launch);

  ASSERT_TRUE(network.setup().has_value());
  const platform::AdMediationSetup& setup = *network.setup();
  EXPECT_EQ(setup.appKey, platform::AdAppKey());
  EXPECT_TRUE(setup.gdprConsent);
  EXPECT_EQ(setup.kinds, (std::vector<AdKind>{AdKind::Interstitial, AdKind::RewardedVideo}));
  EXPECT_EQ(setup.secondNetworkAppKey, "");
  EXPECT_EQ(setup.secondNetworkInterstitialUnit, "");
  EXPECT_EQ(setup.secondNetworkVideoUnit, "");

  // The test itself requests no ad, so an interstitial and a video that are ready after this wait
  // were both asked for by start-up.
  Seconds(network.settings().loadSeconds);
  EXPECT_TRUE(network.IsInterstitialReady());
  EXPECT_TRUE(VessaHelper::Vessa_IsRewardedVideoReady());
  EXPECT_EQ(LinesReading("CP:InterstitialOnAdLoaded"), 1);
  EXPECT_EQ(LinesReading("CP:RewardVideoOnAdLoaded"), 1);
}

TEST_F(AdFacade, TheApplicationKeyFollowsTheEngineSetting) {
  // The variable has to be in place before StartUp, which is when the key is read. It belongs to
  // the whole process, so it is removed straight afterwards, ahead of the fatal check that could
  // leave the test early. The key is then read from the recorded setup, not from the environment.
  ASSERT_EQ(setenv("CITYSWEEP_AD_APP_KEY", "0badf00d", 1), 0);
  StartUp();
  unsetenv("CITYSWEEP_AD_APP_KEY");
  ASSERT_TRUE(network.setup().has_value());
  EXPECT_EQ(network.setup()->appKey, "0badf00d");
}

TEST_F(AdFacade, ASecondRegistrationSubscribesNothingMore) {
  VessaHelper::RegisterAdEvents();
  VessaHelper::RegisterAdEvents();
  VessaHelper::Vessa_InitGameInitSDK();
  Seconds(network.settings().loadSeconds);
  EXPECT_TRUE(VessaHelper::isRegistered());
  // A handler subscribed twice would write its line twice, so a count of one shows that the second
  // registration added nothing.
  EXPECT_EQ(LinesReading("Init Start"), 1);
  EXPECT_EQ(LinesReading("CP:InterstitialOnAdLoaded"), 1);
}

TEST_F(AdFacade, AnEarnedVideoSilencesTheGameWhileShownThenPaysItsPurposeOnce) {
  StartUpAndLoad();
  ListenForRewards();
  ASSERT_TRUE(source->enabled());

  EXPECT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::SpeedReward));
  EXPECT_FALSE(source->enabled());
  EXPECT_EQ(VessaHelper::watchVideoType(), WatchVideoType::SpeedReward);
  EXPECT_EQ(LinesReading("blb show rewardedVideo"), 1);
  // Counted when it starts, whether or not it then earns its reward.
  EXPECT_EQ(VessaHelper::VideoPopAdCount(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(StoreKeys::EventVideoPopAdCount), 1);
  EXPECT_EQ(LinesReading("视频计数:1"), 1);

  // The two waits add up to videoSeconds + 0.25. One second before the end nothing may be paid
  // yet; one quarter-second frame after the end the payment, the sound and both notices must be
  // settled.
  Seconds(network.settings().videoSeconds - 1);
  EXPECT_TRUE(paid.empty());
  Seconds(1 + kStep);
  EXPECT_EQ(paid, std::vector<WatchVideoType>{WatchVideoType::SpeedReward});
  EXPECT_TRUE(source->enabled());
  // The payment uses up the flag that the rewarded notice raised. A flag left standing would let
  // the next close pay without a reward.
  EXPECT_FALSE(VessaHelper::IsRewardBased());
  EXPECT_EQ(LinesReading("CP:RewardVideoOnAdRewarded"), 1);
  EXPECT_EQ(LinesReading("CP:RewardVideoOnAdClosed"), 1);

  Seconds(10);
  EXPECT_EQ(paid.size(), 1u);
}

TEST_F(AdFacade, NoVideoReadyShowsNothingChangesNothingAndNeverPays) {
  StartUp();  // the first video is still loading
  ListenForRewards();
  // Disabled on purpose before the refused request: if the refusal still ran the code that gives
  // the sound back, the source would come out enabled.
  source->setEnabled(false);  // sound switched off by the player

  EXPECT_FALSE(VessaHelper::Vessa_IsRewardedVideoReady());
  EXPECT_FALSE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::MinuteReward));
  EXPECT_FALSE(source->enabled());
  EXPECT_EQ(VessaHelper::watchVideoType(), WatchVideoType::None);
  EXPECT_EQ(VessaHelper::VideoPopAdCount(), 0);
  // HasKey tells a counter that was never written from one stored as 0, which GetInt could not.
  EXPECT_FALSE(PlayerPrefs::HasKey(StoreKeys::EventVideoPopAdCount));
  EXPECT_FALSE(network.showing().has_value());

  // The video that was still loading may become ready during this wait. That must not start the
  // refused request late or pay for it.
  Seconds(30);
  EXPECT_TRUE(paid.empty());
  EXPECT_FALSE(source->enabled());
}

// How a showing ends without its reward: the viewer's close button, or the
// viewer leaving halfway.
class UnearnedVideo : public FacadeScene, public ::testing::WithParamInterface<bool> {};

TEST_P(UnearnedVideo, TurnsTheSoundBackOnAndPaysNothing) {
  const bool closedByHand = GetParam();
  // The parameter picks the ending: true closes the showing by hand after two seconds, false has
  // the network end it early by itself.
  if (!closedByHand) network.settings().outcome = VideoOutcome::ClosedEarly;
  StartUpAndLoad();
  ListenForRewards();
  ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::UFOReward));
  Seconds(2);
  if (closedByHand) network.CloseShowing();
  // Waiting a full video length covers both endings and also passes the moment at which an
  // unbroken video would have earned its reward.
  Seconds(network.settings().videoSeconds);
  EXPECT_EQ(LinesReading("CP:RewardVideoOnAdClosed"), 1);
  EXPECT_EQ(LinesReading("CP:RewardVideoOnAdRewarded"), 0);
  EXPECT_TRUE(source->enabled());
  EXPECT_TRUE(paid.empty());
  EXPECT_EQ(VessaHelper::VideoPopAdCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(ClosedByHandOrHalfway, UnearnedVideo, ::testing::Bool(),
                         testing_support::PrintedName());

TEST_F(AdFacade, ARewardGoesToThePurposeOfTheLastVideoThatStarted) {
  StartUpAndLoad();
  ListenForRewards();
  ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::OfflineReward));
  // A second request while the first video is on screen starts nothing.
  EXPECT_FALSE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::MinuteReward));
  // The refused request must leave the purpose alone. Had it been overwritten, the running video
  // would pay out as MinuteReward.
  EXPECT_EQ(VessaHelper::watchVideoType(), WatchVideoType::OfflineReward);
  EXPECT_EQ(VessaHelper::VideoPopAdCount(), 1);
  Seconds(network.settings().videoSeconds + kStep);
  EXPECT_EQ(paid, std::vector<WatchVideoType>{WatchVideoType::OfflineReward});

  // The purpose stays until the next successful show.
  Seconds(network.settings().loadSeconds);
  // The loadSeconds wait gives the network time to have another video ready; without one this show
  // would be refused and the purpose would stay OfflineReward.
  ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::TripleReward));
  Seconds(network.settings().videoSeconds + kStep);
  EXPECT_EQ(paid, (std::vector<WatchVideoType>{WatchVideoType::OfflineReward,
                                               WatchVideoType::TripleReward}));
}

TEST_F(AdFacade, EveryHandlerHearsThePurposeAndAHandlerRemovedMeanwhileLosesIt) {
  StartUpAndLoad();
  std::vector<WatchVideoType> stillListening, leftMeanwhile;
  VessaHelper::WatchVideoCallBack().Add([&](WatchVideoType t) { stillListening.push_back(t); });
  // Add returns the token that Remove needs later, so that just this handler is dropped and the
  // first one stays.
  const auto leaving =
      VessaHelper::WatchVideoCallBack().Add([&](WatchVideoType t) { leftMeanwhile.push_back(t); });
  ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::SpeedReward));
  Seconds(1);
  VessaHelper::WatchVideoCallBack().Remove(leaving);  // its object went inactive
  // The handler left one second into the video, and payment comes at the close, so the list of
  // handlers that counts is the one at that moment, not the one when the video started.
  Seconds(network.settings().videoSeconds);
  EXPECT_EQ(stillListening, std::vector<WatchVideoType>{WatchVideoType::SpeedReward});
  EXPECT_TRUE(leftMeanwhile.empty());

  // Nothing was queued for it: coming back later pays nothing.
  VessaHelper::WatchVideoCallBack().Add([&](WatchVideoType t) { leftMeanwhile.push_back(t); });
  Seconds(5);
  EXPECT_TRUE(leftMeanwhile.empty());
}

TEST_F(AdFacade, OnlyAClosedNoticeAfterARewardedOnePays) {
  ListenForRewards();
  // The accessor returns a reference, so a purpose can be set without a showing. The notices are
  // then called by hand, which tests their order apart from the network.
  VessaHelper::watchVideoType() = WatchVideoType::MinuteReward;
  VessaHelper::RewardVideoOnAdClosed(true);  // the notice's own flag is not consulted
  EXPECT_TRUE(paid.empty());

  VessaHelper::RewardVideoOnAdRewarded();
  EXPECT_TRUE(VessaHelper::IsRewardBased());
  EXPECT_TRUE(paid.empty());
  VessaHelper::RewardVideoOnAdClosed(false);
  // The first close after the reward pays and clears the flag; the second finds it cleared. One
  // entry in paid after two closes proves this.
  VessaHelper::RewardVideoOnAdClosed(false);
  EXPECT_EQ(paid, std::vector<WatchVideoType>{WatchVideoType::MinuteReward});
}

TEST_F(AdFacade, AReadyInterstitialIsShownCountedAndReplacedWhenItCloses) {
  StartUpAndLoad();
  VessaHelper::Vessa_PopAD();
  ASSERT_TRUE(network.showing().has_value());
  EXPECT_EQ(network.showing()->kind, AdKind::Interstitial);
  EXPECT_EQ(VessaHelper::PopAdCount(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(StoreKeys::EventPopAdCount), 1);
  EXPECT_EQ(LinesReading("插屏计数:1"), 1);
  // Showing an interstitial uses up the loaded one, so none is ready until a replacement has
  // loaded.
  EXPECT_FALSE(network.IsInterstitialReady());

  Seconds(network.settings().interstitialSeconds + kStep);
  EXPECT_EQ(LinesReading("CP:InterstitialOnAdClosed"), 1);
  // Nothing in the test asks for another ad, so one that is ready after this wait was requested by
  // the closed notice.
  Seconds(network.settings().loadSeconds);
  EXPECT_TRUE(network.IsInterstitialReady());
}

TEST_F(AdFacade, WithNoInterstitialReadyNothingIsShownOrCountedButAnotherIsRequested) {
  // A fill rate of 0 makes the loads fail. It is set ahead of start-up because the first request
  // is made there.
  network.settings().fillRate = 0;
  StartUpAndLoad();
  ASSERT_EQ(LinesReading("CP:InterstitialOnAdFailedToLoad"), 1);
  VessaHelper::Vessa_PopAD();
  EXPECT_FALSE(network.showing().has_value());
  EXPECT_EQ(VessaHelper::PopAdCount(), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey(StoreKeys::EventPopAdCount));
  // The first load asked for no retry: only the new request can fail again.
  Seconds(network.settings().loadSeconds);
  EXPECT_EQ(LinesReading("CP:InterstitialOnAdFailedToLoad"), 2);
}

TEST_F(AdFacade, EveryNotificationWritesItsHandlersName) {
  StartUp();
  // The notices are raised by hand directly after start-up, before simulated time moves, so the
  // network's own load notices cannot push a count above one. The lines for a closed interstitial
  // and for a rewarded or closed video are checked in the tests above.
  platform::AdNotifications& n = network.notifications();
  const platform::AdError error{platform::AdErrorCode::NoFill, "none"};
  n.bannerLoaded.Raise();
  n.bannerFailedToLoad.Raise(error);
  n.bannerOpening.Raise();
  n.bannerClosed.Raise();
  n.bannerClicked.Raise();
  n.bannerLeavingApplication.Raise();
  n.interstitialLoaded.Raise();
  n.interstitialFailedToLoad.Raise(error);
  n.interstitialOpening.Raise();
  n.interstitialClicked.Raise();
  n.rewardedVideoLoaded.Raise();
  n.rewardedVideoOpening.Raise();
  n.rewardedVideoClicked.Raise();
  for (const char* name :
       {"BannerOnAdLoaded", "BannerOnAdFailedToLoad", "BannerOnAdOpening", "BannerOnAdClosed",
        "BannerOnAdClick", "BannerOnAdLeavingApplication", "InterstitialOnAdLoaded",
        "InterstitialOnAdFailedToLoad", "InterstitialOnAdOpening", "InterstitialOnAdClick",
        "RewardVideoOnAdLoaded", "RewardVideoOnAdOpening", "RewardVideoOnAdClick"}) {
    EXPECT_EQ(LinesReading(std::string("CP:") + name), 1) << name;
  }
}

TEST_F(AdFacade, SimpleEventsGoOutUnderTheirIds) {
  // LEVEL is a prefix to which the caller adds the number, here giving level2, while
  // REWARDVIDEO_UFO is a complete id. StartUp is not called, so no Launch record comes first and
  // the two events sit at indexes 0 and 1.
  VessaHelper::Vessa_EventStatistics(std::string(SDKConstant::LEVEL) + "2");
  VessaHelper::Vessa_EventStatistics(SDKConstant::REWARDVIDEO_UFO);
  ASSERT_EQ(analytics.records().size(), 2u);
  EXPECT_EQ(analytics.records()[0].kind, AnalyticsRecord::Kind::Simple);
  EXPECT_EQ(analytics.records()[0].name, "level2");
  EXPECT_EQ(analytics.records()[1].name, "rewardvideo_ufo");
}

}  // namespace
