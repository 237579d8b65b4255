/*
 * Plays the simulated ad network through its public calls and compares the notifications that come
 * back, written down as short texts in the order heard. Calls such as Init, LoadInterstitial or
 * ShowRewardedVideo change the state at once, but their notices wait for the next frames, so a
 * test makes its calls and then uses Hear to run time and collect the result. With the default
 * settings a load takes two seconds and a video fifteen, and the checks are often split a quarter
 * second before such a moment. The end of the file covers repeatable fill by seed and where the
 * app key comes from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/ClassWide.h"
#include "platform/device/Log.h"
#include "platform/outside/AdAppKey.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "support/Fresh.h"

namespace {

using platform::AdError;
using platform::AdErrorCode;
using platform::AdKind;
using platform::AdMediation;
using platform::AdMediationSetup;
using platform::AdNotifications;
using platform::SimulatedAdNetwork;
using platform::VideoOutcome;

constexpr float kStep = 0.25f;  // exact in binary: load and show times end on a frame
const std::vector<AdKind> kInterstitialAndVideo{AdKind::Interstitial, AdKind::RewardedVideo};
// Has the form Init accepts: eight characters, lowercase hex.
constexpr const char* kKey = "c17a5e3b";

// Every code other than NoFill is written as "not initialised", so an error of another kind would
// read the same here.
std::string Failure(const char* what, const AdError& error) {
  return std::string(what) +
         (error.code == AdErrorCode::NoFill ? ": no fill" : ": not initialised");
}

// Writes down every notification, by name, as the game would hear it.
void ListenToAll(AdNotifications& n, std::vector<std::string>& heard) {
  // The inner lambda copies the text, since the parameter is gone once note returns, but it holds
  // the list by reference. The list must therefore outlive any delivery of these notices.
  auto note = [&heard](std::string what) { return [&heard, what] { heard.push_back(what); }; };
  n.bannerLoaded.Add(note("banner loaded"));
  n.bannerFailedToLoad.Add(
      [&heard](const AdError& e) { heard.push_back(Failure("banner failed to load", e)); });
  n.bannerOpening.Add(note("banner opening"));
  n.bannerClosed.Add(note("banner closed"));
  n.bannerClicked.Add(note("banner clicked"));
  n.bannerLeavingApplication.Add(note("banner leaving the application"));
  n.interstitialLoaded.Add(note("interstitial loaded"));
  n.interstitialFailedToLoad.Add(
      [&heard](const AdError& e) { heard.push_back(Failure("interstitial failed to load", e)); });
  n.interstitialOpening.Add(note("interstitial opening"));
  n.interstitialClosed.Add(note("interstitial closed"));
  n.interstitialClicked.Add(note("interstitial clicked"));
  n.rewardedVideoLoaded.Add(note("video loaded"));
  n.rewardedVideoClosed.Add([&heard](bool hasReward) {
    heard.push_back(hasReward ? "video closed with reward" : "video closed without reward");
  });
  n.rewardedVideoOpening.Add(note("video opening"));
  n.rewardedVideoRewarded.Add(note("video rewarded"));
  n.rewardedVideoClicked.Add(note("video clicked"));
}

class AdNetwork : public testing_support::Fresh {
 protected:
  // The listeners are attached before a test can call Init, so not even the first notice is
  // missed.
  AdNetwork() : net(SimulatedAdNetwork::Current()) { ListenToAll(net.notifications(), heard); }

  void InitAds(std::vector<AdKind> kinds = kInterstitialAndVideo, std::string key = kKey) {
    net.Init({.appKey = std::move(key), .gdprConsent = true, .kinds = std::move(kinds)});
  }
  // Runs whole seconds of frames and returns what was heard meanwhile.
  std::vector<std::string> Hear(float seconds) {
    // Clearing first drops what earlier frames delivered. Notices from calls made since the last
    // frame are still waiting and will be part of the result.
    heard.clear();
    RunSeconds(seconds, kStep);
    return heard;
  }
  // An ASSERT that fails here returns from this helper only, and the calling test goes on. It also
  // needs a function returning void.
  void LoadVideo() {
    InitAds();
    ASSERT_EQ(Hear(2), std::vector<std::string>{"video loaded"});
  }

  SimulatedAdNetwork& net;
  std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

// The load takes two seconds: nothing at 1.75, the notice at 2. Readiness is asked through
// AdMediation::Current as well, which has to answer for the same network.
TEST_F(AdNetwork, VideoLoadsByItselfAfterInitAndReportsReadinessTruthfully) {
  InitAds();
  EXPECT_FALSE(net.IsRewardedVideoReady());
  EXPECT_EQ(Hear(1.75f), Heard{});
  EXPECT_FALSE(AdMediation::Current().IsRewardedVideoReady());
  EXPECT_EQ(Hear(0.25f), Heard{"video loaded"});
  EXPECT_TRUE(AdMediation::Current().IsRewardedVideoReady());
}

// At 14.75 seconds the video has a quarter second left, and that last frame must bring the reward
// first and the closing second. The slot is then empty, and a new video loads by itself in two
// seconds.
TEST_F(AdNetwork, WatchedVideoIsRewardedBeforeItClosesAndTheNextOneLoads) {
  LoadVideo();
  ASSERT_TRUE(net.ShowRewardedVideo());
  EXPECT_FALSE(net.IsRewardedVideoReady());
  EXPECT_EQ(Hear(14.75f), Heard{"video opening"});
  const auto showing = net.showing();
  ASSERT_TRUE(showing);
  EXPECT_EQ(showing->kind, AdKind::RewardedVideo);
  EXPECT_FLOAT_EQ(showing->length, 15.0f);
  EXPECT_FLOAT_EQ(showing->secondsLeft, 0.25f);
  EXPECT_EQ(Hear(0.25f), (Heard{"video rewarded", "video closed with reward"}));
  EXPECT_FALSE(net.showing());
  EXPECT_EQ(Hear(2), Heard{"video loaded"});
}

// An early close comes at 7.5 seconds, half of the fifteen, so nothing more than the opening is
// heard by 7.25. No reward notice may come before the close.
TEST_F(AdNetwork, VideoClosedEarlyOnlyCloses) {
  net.settings().outcome = VideoOutcome::ClosedEarly;
  LoadVideo();
  ASSERT_TRUE(net.ShowRewardedVideo());
  EXPECT_EQ(Hear(7.25f), Heard{"video opening"});
  EXPECT_EQ(Hear(0.25f), Heard{"video closed without reward"});
  EXPECT_EQ(Hear(10), Heard{"video loaded"});
}

// One second of frames delivers the opening notice, which Hear then clears. The click and the
// close are made between frames and come out together in the next one. Listening for 20 seconds,
// longer than the 14 that were left, would catch a reward still given later.
TEST_F(AdNetwork, ViewerClosingTheVideoForfeitsTheReward) {
  LoadVideo();
  ASSERT_TRUE(net.ShowRewardedVideo());
  Run(4, kStep);
  ASSERT_TRUE(net.showing());
  EXPECT_FLOAT_EQ(net.showing()->secondsLeft, 14.0f);
  net.ClickShowing();
  net.CloseShowing();
  EXPECT_FALSE(net.showing());
  EXPECT_EQ(Hear(20), (Heard{"video clicked", "video closed without reward", "video loaded"}));
}

// With a fill rate of 0 no load finds an ad. An interstitial load that fails is reported, but the
// automatic video loads fail without a notice, so 30 seconds stay quiet.
TEST_F(AdNetwork, NoFillFailsTheInterstitialLoadAndNoVideoBecomesReady) {
  net.settings().fillRate = 0.0f;
  InitAds();
  net.LoadInterstitial(false);
  EXPECT_EQ(Hear(2), Heard{"interstitial failed to load: no fill"});
  EXPECT_FALSE(net.IsInterstitialReady());
  EXPECT_FALSE(net.ShowInterstitial());
  EXPECT_EQ(Hear(30), Heard{});  // videos keep trying, silently
  EXPECT_FALSE(net.IsRewardedVideoReady());
  EXPECT_FALSE(net.ShowRewardedVideo());
}

// Two failures in four seconds mean that the retry starts as soon as the first load has failed and
// takes another two seconds.
TEST_F(AdNetwork, FailedLoadWithRetryTriesAgainByItself) {
  net.settings().fillRate = 0.0f;
  InitAds();
  net.LoadInterstitial(true);
  EXPECT_EQ(Hear(4), (Heard{"interstitial failed to load: no fill",
                            "interstitial failed to load: no fill"}));
}

// Two requests in a row give a single notice, so the second is neither queued nor run. After the
// ad has closed nothing is ready: unlike videos, interstitials do not load again by themselves.
TEST_F(AdNetwork, InterstitialLoadsOnRequestShowsAndCloses) {
  InitAds({AdKind::Interstitial});
  net.LoadInterstitial(false);
  net.LoadInterstitial(false);  // ignored while loading
  EXPECT_EQ(Hear(2), Heard{"interstitial loaded"});
  net.LoadInterstitial(false);  // ignored while loaded
  EXPECT_EQ(Hear(2), Heard{});
  ASSERT_TRUE(net.IsInterstitialReady());
  ASSERT_TRUE(net.ShowInterstitial());
  EXPECT_FALSE(net.IsInterstitialReady());
  EXPECT_FALSE(net.ShowInterstitial());
  EXPECT_EQ(net.showing()->kind, AdKind::Interstitial);
  EXPECT_EQ(Hear(5), (Heard{"interstitial opening", "interstitial closed"}));
  EXPECT_FALSE(net.IsInterstitialReady());
}

// The handler calls back into the network while it is delivering, so a load must be able to start
// from inside a notice.
TEST_F(AdNetwork, ClosedHandlerCanAskForTheNextInterstitial) {
  InitAds({AdKind::Interstitial});
  net.notifications().interstitialClosed.Add([this] { net.LoadInterstitial(false); });
  net.LoadInterstitial(false);
  Run(8, kStep);
  ASSERT_TRUE(net.ShowInterstitial());
  net.CloseShowing();
  // The new load starts when the closed notice is heard, in the first frame.
  EXPECT_EQ(Hear(2.25f),
            (Heard{"interstitial opening", "interstitial closed", "interstitial loaded"}));
}

// Readiness means that the ad can be shown now. A loaded interstitial is reported as not ready
// while the video is up, and is ready again right after the close, without a new load.
TEST_F(AdNetwork, OnlyOneAdShowsAtATime) {
  LoadVideo();
  net.LoadInterstitial(false);
  Run(8, kStep);
  ASSERT_TRUE(net.IsInterstitialReady());
  ASSERT_TRUE(net.ShowRewardedVideo());
  EXPECT_FALSE(net.IsInterstitialReady());
  EXPECT_FALSE(net.ShowInterstitial());
  net.CloseShowing();
  EXPECT_TRUE(net.IsInterstitialReady());
}

// Nothing has been initialised here, so both shows are refused, and closing or clicking has no ad
// to act on. None of the four calls may leave a notice behind.
TEST_F(AdNetwork, NothingIsHeardFromAShowThatWasRefused) {
  EXPECT_FALSE(net.ShowRewardedVideo());
  EXPECT_FALSE(net.ShowInterstitial());
  net.CloseShowing();
  net.ClickShowing();
  EXPECT_EQ(Hear(20), Heard{});
}

// Tells in which part of the frame the notifications come.
class FramePart : public platform::Behaviour {
 public:
  // The text keeps its last value until the next frame. A notice sent directly from a call between
  // frames would therefore read "outside the frame" before the first one and "after LateUpdate"
  // later on.
  void Update() override { part = "after Update"; }
  void LateUpdate() override { part = "after LateUpdate"; }
  std::string part = "outside the frame";
};

// Loads take no time here, yet they are still announced by the next frame and not by the call.
// Showing and closing between frames leaves the list at two entries, and the following frame adds
// the opening and the closing, which makes four.
TEST_F(AdNetwork, NotificationsArriveOnlyInsideTheFrameBetweenUpdateAndLateUpdate) {
  auto& frame = scene->CreateObject("probe").AddComponent<FramePart>();
  std::vector<std::string> parts;
  auto note = [&] { parts.push_back(frame.part); };
  net.notifications().interstitialLoaded.Add(note);
  net.notifications().interstitialOpening.Add(note);
  net.notifications().interstitialClosed.Add(note);
  net.notifications().rewardedVideoLoaded.Add(note);
  net.settings().loadSeconds = 0.0f;
  InitAds();
  net.LoadInterstitial(false);
  EXPECT_TRUE(parts.empty());
  Run(1, kStep);
  ASSERT_TRUE(net.ShowInterstitial());
  net.CloseShowing();
  EXPECT_EQ(parts.size(), 2u);  // the loads, heard in the frame
  Run(1, kStep);
  EXPECT_EQ(parts, std::vector<std::string>(4, "after Update"));
}

TEST_F(AdNetwork, InitRefusesAKeyThatIsNotEightLowercaseHexCharacters) {
  for (const std::string key : {"", "C17A5E3B", "c17a5e3", "c17a5e3b0", "c17a5e3g", " c17a5e3"}) {
    SCOPED_TRACE("key \"" + key + "\"");
    // Clearing the log on each pass ties the single line expected below to the key being tried.
    platform::Log::Clear();
    InitAds(kInterstitialAndVideo, key);
    EXPECT_FALSE(net.setup());
    ASSERT_EQ(platform::Log::Lines().size(), 1u);
    EXPECT_EQ(platform::Log::Lines()[0].level, platform::LogLevel::Error);
    EXPECT_NE(platform::Log::Lines()[0].text.find("\"" + key + "\""), std::string::npos);
    EXPECT_NE(platform::Log::Lines()[0].text.find("CITYSWEEP_AD_APP_KEY"), std::string::npos);
  }
  // A refused Init leaves the network as if it had not been called, so this request fails with a
  // notice instead of being dropped in silence.
  net.LoadInterstitial(false);
  EXPECT_EQ(Hear(20), Heard{"interstitial failed to load: not initialised"});
  EXPECT_FALSE(net.IsRewardedVideoReady());
}

// The second call asks for banners alone and is ignored with a warning: the kinds of the first
// call stay in force.
TEST_F(AdNetwork, InitKeepsTheSetupAndTakesEffectOnce) {
  InitAds();
  ASSERT_TRUE(net.setup());
  EXPECT_EQ(net.setup()->appKey, kKey);
  EXPECT_TRUE(net.setup()->gdprConsent);
  EXPECT_TRUE(net.setup()->has(AdKind::RewardedVideo));
  EXPECT_FALSE(net.setup()->has(AdKind::Banner));
  InitAds({AdKind::Banner});
  EXPECT_FALSE(net.setup()->has(AdKind::Banner));
  EXPECT_EQ(platform::Log::Lines().back().level, platform::LogLevel::Warning);
}

// Init did run, but without the banner kind, and that is reported as not initialised for banners.
// The failure comes first, as no load is started, and the video follows after its two seconds.
TEST_F(AdNetwork, BannerNeedsItsKindAtInit) {
  InitAds();
  net.ShowBanner();
  EXPECT_EQ(Hear(2), (Heard{"banner failed to load: not initialised", "video loaded"}));
  EXPECT_FALSE(net.bannerVisible());
}

// ShowBanner starts the load and the banner appears when it is done, so it is not visible right
// after the call. A click gives its four notices within one frame, and on a hidden banner it gives
// none.
TEST_F(AdNetwork, BannerLoadsShowsAndReportsAClick) {
  InitAds({AdKind::Banner});
  net.ShowBanner();
  EXPECT_FALSE(net.bannerVisible());
  EXPECT_EQ(Hear(2), Heard{"banner loaded"});
  EXPECT_TRUE(net.bannerVisible());
  net.ClickBanner();
  EXPECT_EQ(Hear(kStep), (Heard{"banner clicked", "banner opening",
                                "banner leaving the application", "banner closed"}));
  net.HideBanner();
  EXPECT_FALSE(net.bannerVisible());
  net.ClickBanner();
  EXPECT_EQ(Hear(1), Heard{});
}

// Eight steps are the two seconds a video needs to load. The whole log is searched, so other lines
// may stand around the expected one.
TEST_F(AdNetwork, AdapterDebugLogsEachNotificationAsItIsDelivered) {
  net.SetAdapterDebug(true);
  InitAds();
  Run(8, kStep);
  const auto& lines = platform::Log::Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const platform::LogLine& line) {
    return line.text == "Ads: rewarded video loaded";
  }));
}

using AdNetworkRuns = testing_support::Fresh;

// Which of `loads` interstitial loads at the given fill rate found an ad.
std::string FillPattern(std::unique_ptr<platform::Scene>& scene, std::uint64_t seed, int loads) {
  // The old scene goes first, then the class-wide state is reset, and only then is a new scene
  // made and the network fetched. Each run so begins from the same state, with the seed as its one
  // difference.
  scene.reset();
  platform::ResetClassWideState();
  scene = std::make_unique<platform::Scene>();
  SimulatedAdNetwork& net = SimulatedAdNetwork::Current();
  net.Seed(seed);
  net.settings().fillRate = 0.5f;
  net.settings().loadSeconds = 0.0f;
  net.Init({.appKey = kKey, .kinds = {AdKind::Interstitial}});
  std::string pattern;
  // Both handlers write to a local string by reference, so they must not be called once this
  // function has returned.
  net.notifications().interstitialLoaded.Add([&] { pattern += '+'; });
  net.notifications().interstitialFailedToLoad.Add([&](const AdError&) { pattern += '-'; });
  for (int i = 0; i < loads; ++i) {
    net.LoadInterstitial(false);
    scene->Step(kStep);
    // A found ad has to be shown and closed to empty the slot. Otherwise the next request would be
    // ignored as already loaded and the pattern would come out shorter than the number of loads.
    if (net.ShowInterstitial()) net.CloseShowing();
  }
  return pattern;
}

// At a rate of one half, 200 loads should fill about 100 times, with a standard deviation near 7.
// The bounds of 70 and 130 lie more than four deviations away, and with a fixed seed the outcome
// does not change from run to run.
TEST_F(AdNetworkRuns, FillRepeatsForASeedAndFollowsTheFillRate) {
  const std::string first = FillPattern(scene, 7, 200);
  ASSERT_EQ(first.size(), 200u);
  EXPECT_EQ(FillPattern(scene, 7, 200), first);
  EXPECT_NE(FillPattern(scene, 8, 200), first);
  const auto filled = std::count(first.begin(), first.end(), '+');
  EXPECT_GT(filled, 70);
  EXPECT_LT(filled, 130);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because the pointer from getenv may no longer hold it after setenv.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty optional means the variable did not exist, so it is removed again and not set to an
  // empty text.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Kept as a pointer and read again in the destructor, so the name has to outlive the object;
  // string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(AdAppKey, ComesFromTheEnvironmentElseFromTheBuild) {
  {
    // The inner block ends before the second part, so the variable is put back before it is set
    // again. With no variable, the key of the build must have the valid form.
    ScopedEnv unset("CITYSWEEP_AD_APP_KEY", nullptr);
    EXPECT_TRUE(platform::IsValidAdAppKey(platform::AdAppKey()));
  }
  ScopedEnv set("CITYSWEEP_AD_APP_KEY", "0123abcd");
  EXPECT_EQ(platform::AdAppKey(), "0123abcd");
}

}  // namespace
