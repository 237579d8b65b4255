/*
 * Plays the timed double-income offers through whole scenarios in a simulated scene: an offer is
 * tapped, a video runs to its reward, seconds are added to a stored countdown, and the other offer
 * takes its place on screen. The fixture wires both offers to the countdown before a test steps
 * its frames. Its helpers take the analytics event as the sign that a credit has landed, so stored
 * seconds can be compared on that very frame. Two flags in PlayerPrefs tell which kinds were taken
 * during the current period.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "city/CityItemsTips.h"
#include "city/CityObjTools.h"
#include "city/CityTile.h"
#include "core/CountdownTimeController.h"
#include "core/StoreKeys.h"
#include "platform/fx/Animator.h"
#include "platform/outside/EventLogAnalytics.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/VessaHelper.h"
#include "support/CaseName.h"
#include "support/FacadeScene.h"
#include "support/Fresh.h"
#include "support/LogLines.h"
#include "ui/Timer.h"
#include "ui/TimerMinuteReward.h"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using testing_support::LinesReading;

// One offer: its object shows on "In" and hides on "Out", as the scene's
// transitions leave it; its button takes the offer.
struct Offer {
  GameObject* object = nullptr;
  TimerMinuteReward* reward = nullptr;
  platform::Button* button = nullptr;
  platform::Text* caption = nullptr;

  bool shown() const { return object->activeSelf(); }
};

// World 1's main screen: the double-income countdown with its panel and
// label, the five-minute offer on screen and the fifteen-minute one hidden,
// and a city tile whose signs show the double-income tip (2).
class MinuteRewards : public testing_support::FacadeScene {
 protected:
  // `storedSeconds`: a countdown left running by an earlier session.
  explicit MinuteRewards(float storedSeconds = 0) {
    // Stored ahead of the scene's construction, so the countdown can find the seconds when it
    // starts. The default 0 writes no key, which StoredSeconds() also reads as 0.
    if (storedSeconds > 0) {
      PlayerPrefs::SetFloat(StoreKeys::WorldKey(StoreKeys::MinuteRewardPrefix), storedSeconds);
    }
    // Lives until the constructor returns, so the objects and the references between them are set
    // up within one construction scope.
    platform::Scene::Construction build(*scene);
    scene->CreateObject("World_1").AddComponent<CityObjTools>().CityObj.push_back(
        {"Tile", nullptr});
    doubleIncomeSign = &TileWithTipSign(2);

    countdown = &scene->CreateObject("Countdown").AddComponent<CountdownTimeController>();
    GameObject& panel = scene->CreateObject("TimerPanel");
    AddTransitions(panel);
    countdown->Timer = panel;
    GameObject& labelObject = scene->CreateObject("TimerLabel", &panel);
    label = &labelObject.AddComponent<platform::Text>();
    labelObject.AddComponent<Timer>().timer = label;

    five = MakeOffer(TimeType::FiveMinutes, true);
    fifteen = MakeOffer(TimeType::FifteenMinutes, false);
    countdown->MinuteReward = {five.reward, fifteen.reward};
  }

  static platform::Animator& AddTransitions(GameObject& object) {
    auto& animator = object.AddComponent<platform::Animator>();
    // The callbacks refer to the object itself, not to this function's parameter, so they stay
    // valid after the return for as long as the scene keeps the object.
    animator.AddState("In", 0.5f).OnStart([&object] { object.SetActive(true); });
    animator.AddState("Out", 0.0f).OnStart([&object] { object.SetActive(false); });
    return animator;
  }

  Offer MakeOffer(TimeType kind, bool shown) {
    Offer offer;
    offer.object = &scene->CreateObject(kind == TimeType::FiveMinutes ? "Offer5" : "Offer15");
    // Visibility is set before the components are added. The hidden offer therefore does not start
    // until something activates it, which the caption test relies on.
    offer.object->SetActive(shown);
    offer.reward = &offer.object->AddComponent<TimerMinuteReward>();
    offer.reward->timeType = kind;
    offer.reward->animator = AddTransitions(*offer.object);
    offer.button = &offer.object->AddComponent<platform::Button>();
    // Captures the reward pointer by value, because the local `offer` is gone once this function
    // returns.
    offer.button->onClick.AddListener([reward = offer.reward] { reward->OnClick(); });
    offer.caption = &scene->CreateObject("Caption", offer.object).AddComponent<platform::Text>();
    offer.reward->text = offer.caption;
    return offer;
  }

  // Frames until the analytics event `id` is sent once more, at most `limit` seconds.
  int FramesUntilSent(const std::string& id, float limit = 30) {
    // Taking the count first means that earlier sends of the same event do not end the wait. Call
    // this before the credit lands: an event already sent would be waited for in vain.
    const int before = TimesSent(id);
    for (int frames = 1; frames <= limit * kFramesPerSecond; ++frames) {
      Run(1, kStep);
      if (TimesSent(id) > before) return frames;
    }
    // The failure is not fatal, so the calling test goes on with 0 frames.
    ADD_FAILURE() << id << " was not sent within " << limit << " s";
    return 0;
  }

  // Frames until a video is ready again.
  int FramesUntilVideoReady() {
    // Readiness is checked before a frame is run, so the result is 0 when a video is already
    // waiting.
    for (int frames = 0; frames < 20 * kFramesPerSecond; ++frames) {
      if (VessaHelper::Vessa_IsRewardedVideoReady()) return frames;
      Run(1, kStep);
    }
    ADD_FAILURE() << "no video became ready";
    return 0;
  }

  // Takes an offer once a video is ready: its tap, then the video watched to
  // its reward. Returns the frames that took.
  int Take(Offer& offer, const std::string& event) {
    // The extra 1 stands for the single frame run on the next line. The total is the wait for a
    // video, plus that frame, plus the frames from the tap to the event.
    int frames = FramesUntilVideoReady() + 1;
    Run(1, kStep);  // the button notices the ready video
    EXPECT_TRUE(offer.button->interactable);
    offer.button->Click();
    return frames + FramesUntilSent(event);
  }

  static float StoredSeconds() {
    return PlayerPrefs::GetFloat(StoreKeys::WorldKey(StoreKeys::MinuteRewardPrefix), 0);
  }
  static std::string Flag(const char* prefix) {
    // The fallback "0" makes a flag that was never written read the same as a cleared one.
    return PlayerPrefs::GetString(StoreKeys::WorldKey(prefix), "0");
  }

  CountdownTimeController* countdown = nullptr;
  platform::Text* label = nullptr;
  GameObject* doubleIncomeSign = nullptr;
  Offer five;
  Offer fifteen;
};

struct CaptionCase {
  TimeType kind;
  std::string caption;
  friend void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << "kind " << static_cast<int>(c.kind);
  }
};

class OfferCaptions : public MinuteRewards, public testing::WithParamInterface<CaptionCase> {};

TEST_P(OfferCaptions, AreWrittenWhenTheOfferFirstStarts) {
  const CaptionCase& c = GetParam();
  // The fifteen-minute offer is still hidden and has not started, so its kind can be swapped here
  // and the caption is then chosen from the new one.
  fifteen.reward->timeType = c.kind;
  fifteen.caption->text = "as laid out";
  fifteen.object->SetActive(true);
  Run(1, kStep);
  EXPECT_EQ(fifteen.caption->text, c.caption);
}

// The None case shows that a kind without a caption of its own leaves the laid-out text alone.
INSTANTIATE_TEST_SUITE_P(Kinds, OfferCaptions,
                         testing::Values(CaptionCase{TimeType::FiveMinutes, "For 5 min"},
                                         CaptionCase{TimeType::FifteenMinutes, "For 15 min"},
                                         CaptionCase{TimeType::None, "as laid out"}),
                         testing_support::PrintedName());

TEST_F(MinuteRewards, TakingTheFiveMinuteOfferStartsThePeriodAndOffersTheOtherKind) {
  StartUpAndLoad();
  // The button needs one frame to notice the ready video and become interactable.
  Run(1, kStep);
  ASSERT_TRUE(five.button->interactable);
  // Off() reads true while a period runs, so it is false here and true after the credit.
  ASSERT_FALSE(CountdownTimeController::Off());

  five.button->Click();
  EXPECT_TRUE(five.reward->IsPlayAd);
  FramesUntilSent("rewardvideo_coin5min");

  EXPECT_FALSE(five.reward->IsPlayAd);
  // Five minutes are 300 seconds. The value is exact because the run stopped on the frame of the
  // credit, before the countdown took a second off.
  EXPECT_EQ(StoredSeconds(), 300.0f);
  EXPECT_TRUE(CountdownTimeController::Off());
  EXPECT_EQ(Flag(StoreKeys::IsPlayAdFivePrefix), "1");
  EXPECT_EQ(Flag(StoreKeys::IsPlayAdFifteenPrefix), "0");
  EXPECT_EQ(TimesSent("rewardvideo_coin5min"), 1);
  EXPECT_EQ(TimesSent("rewardvideo_coin15min"), 0);
  EXPECT_TRUE(doubleIncomeSign->activeSelf());
  EXPECT_FALSE(five.shown());
  EXPECT_TRUE(fifteen.shown());
  // The offer that takes over begins with a full window of 30 seconds.
  EXPECT_EQ(fifteen.reward->GameTime, 30.0f);
  EXPECT_EQ(countdown->Timer->GetComponent<platform::Animator>()->currentState(), "In");
  EXPECT_EQ(LinesReading("VessaHelp TimerMinuteReward OnVedioCallBack WatchVedioType:MinuteReward"),
            1);
}

TEST_F(MinuteRewards, TakingBothKindsInOnePeriodAddsBothAndClearsTheScreenUntilItRunsOut) {
  StartUpAndLoad();
  Take(five, "rewardvideo_coin5min");
  ASSERT_TRUE(fifteen.shown());

  // The countdown has ticked once a second since the first credit.
  const int frames = Take(fifteen, "rewardvideo_coin15min");
  // The integer division keeps whole seconds, matching a countdown that ticks once a second. If
  // the second take lasted 6.4 seconds, six ticks have passed and 300 - 6 + 900 = 1194 seconds
  // remain.
  const float left = 300.0f - static_cast<float>(frames / kFramesPerSecond) + 900.0f;
  EXPECT_EQ(StoredSeconds(), left);
  EXPECT_EQ(Flag(StoreKeys::IsPlayAdFivePrefix), "1");
  EXPECT_EQ(Flag(StoreKeys::IsPlayAdFifteenPrefix), "1");
  EXPECT_EQ(TimesSent("rewardvideo_coin15min"), 1);
  EXPECT_EQ(TimesSent("rewardvideo_coin5min"), 1);
  EXPECT_FALSE(five.shown());
  EXPECT_FALSE(fifteen.shown());

  // Running for exactly the remaining seconds uses up the countdown but does not yet end the
  // period. That happens on the following tick, which also clears both flags and brings back the
  // five-minute offer.
  Seconds(left);
  EXPECT_TRUE(CountdownTimeController::Off());
  EXPECT_FALSE(five.shown());
  EXPECT_FALSE(fifteen.shown());
  Seconds(1);
  EXPECT_FALSE(CountdownTimeController::Off());
  EXPECT_TRUE(five.shown());
  EXPECT_FALSE(fifteen.shown());
  EXPECT_EQ(Flag(StoreKeys::IsPlayAdFivePrefix), "0");
  EXPECT_EQ(Flag(StoreKeys::IsPlayAdFifteenPrefix), "0");
}

TEST_F(MinuteRewards, TakingTheFlaggedKindAgainAfterAHandOverAddsItsSecondsAgain) {
  StartUpAndLoad();
  Take(five, "rewardvideo_coin5min");
  // An offer's window stands still while no video is ready, so the 31 seconds below must be
  // counted from a moment when one is.
  FramesUntilVideoReady();
  Seconds(31);  // the fifteen-minute offer's window runs out and hands back
  ASSERT_TRUE(five.shown());
  ASSERT_FALSE(fifteen.shown());

  const float before = StoredSeconds();
  const int frames = Take(five, "rewardvideo_coin5min");
  EXPECT_EQ(StoredSeconds(), before - static_cast<float>(frames / kFramesPerSecond) + 300.0f);
  // The flag was already "1" from the first take and does not stop the second one from paying
  // another 300 seconds.
  EXPECT_EQ(Flag(StoreKeys::IsPlayAdFivePrefix), "1");
  EXPECT_EQ(Flag(StoreKeys::IsPlayAdFifteenPrefix), "0");
  EXPECT_EQ(TimesSent("rewardvideo_coin5min"), 2);
  EXPECT_FALSE(five.shown());
  EXPECT_TRUE(fifteen.shown());
}

TEST_F(MinuteRewards, AMinuteRewardVideoStartedElsewhereIsCreditedByTheOfferOnScreen) {
  StartUpAndLoad();
  // No offer is tapped here, so the credit depends on the purpose of the video and on which offer
  // is shown, not on IsPlayAd.
  ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::MinuteReward));  // the main panel's
  FramesUntilSent("rewardvideo_coin5min");
  EXPECT_EQ(StoredSeconds(), 300.0f);
  EXPECT_EQ(Flag(StoreKeys::IsPlayAdFivePrefix), "1");
  EXPECT_TRUE(fifteen.shown());
  EXPECT_EQ(TimesSent("rewardvideo_coin15min"), 0);
}

TEST_F(MinuteRewards, ResultsOfOtherPurposesAreIgnored) {
  StartUpAndLoad();
  Run(1, kStep);
  for (WatchVideoType other : {WatchVideoType::SpeedReward, WatchVideoType::TripleReward,
                               WatchVideoType::UFOReward, WatchVideoType::OfflineReward}) {
    // Playing a video uses up the ready one, so each round has to wait for the next.
    FramesUntilVideoReady();
    ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(other));
    // The extra second carries the run past the end of the video, so its result has been delivered
    // before the next round.
    Seconds(network.settings().videoSeconds + 1);
  }
  EXPECT_EQ(StoredSeconds(), 0.0f);
  EXPECT_FALSE(CountdownTimeController::Off());
  EXPECT_EQ(Flag(StoreKeys::IsPlayAdFivePrefix), "0");
  EXPECT_EQ(TimesSent("rewardvideo_coin5min"), 0);
  EXPECT_TRUE(five.shown());
  EXPECT_FALSE(doubleIncomeSign->activeSelf());
}

TEST_F(MinuteRewards, WithNoVideoReadyTheButtonIsOffAndATapStartsNothing) {
  // Set before the start-up, so that even the first load brings no video.
  network.settings().fillRate = 0;
  StartUpAndLoad();
  Seconds(10);
  EXPECT_FALSE(five.button->interactable);
  // The button is not interactable, so the click does not reach OnClick and IsPlayAd stays false.
  five.button->Click();
  EXPECT_FALSE(five.reward->IsPlayAd);
  EXPECT_FALSE(network.showing().has_value());
  Seconds(30);
  EXPECT_EQ(StoredSeconds(), 0.0f);
  EXPECT_TRUE(five.shown());
}

TEST_F(MinuteRewards, AVideoClosedWithoutRewardLeavesTheOfferWaitingAndATapTriesAgain) {
  network.settings().outcome = platform::VideoOutcome::ClosedEarly;
  StartUpAndLoad();
  Run(1, kStep);
  five.button->Click();
  Seconds(network.settings().videoSeconds);
  ASSERT_FALSE(network.showing().has_value());
  // Waits out the loading of the next video, with a second to spare for the button to pick it up.
  Seconds(network.settings().loadSeconds + 1);

  // The tap set this mark and a video without a reward does not clear it. The offer must accept
  // another tap while the mark is still set, and the credit below then clears it.
  EXPECT_TRUE(five.reward->IsPlayAd);
  EXPECT_TRUE(five.button->interactable);
  EXPECT_TRUE(five.shown());
  EXPECT_EQ(StoredSeconds(), 0.0f);
  EXPECT_EQ(TimesSent("rewardvideo_coin5min"), 0);

  network.settings().outcome = platform::VideoOutcome::Rewarded;
  Take(five, "rewardvideo_coin5min");
  EXPECT_FALSE(five.reward->IsPlayAd);
  EXPECT_EQ(StoredSeconds(), 300.0f);
}

// A window counts down only while a period runs and a video is ready.
struct WindowCase {
  std::string name;
  float storedSeconds;  // > 0: a period runs
  float fillRate;       // 0: no video is ever ready
  bool handsOver;
  friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
};

class OfferWindow : public MinuteRewards, public testing::WithParamInterface<WindowCase> {
 protected:
  // GetParam() is static in gtest and its value is set before the fixture is constructed, so it
  // can be used here while the bases are still being built.
  OfferWindow() : MinuteRewards(GetParam().storedSeconds) {}
};

TEST_P(OfferWindow, HandsOverToTheOtherKindOnItsThirtyFirstTick) {
  const WindowCase& c = GetParam();
  network.settings().fillRate = c.fillRate;
  StartUpAndLoad();
  Run(1, kStep);  // the offers start

  // The window starts at 30. Thirty ticks bring it down to 0 with the offer still shown, and the
  // hand-over comes on the tick after that, the 31st.
  Seconds(30);
  EXPECT_TRUE(five.shown());
  EXPECT_FALSE(fifteen.shown());
  Seconds(1);
  EXPECT_EQ(five.shown(), !c.handsOver);
  EXPECT_EQ(fifteen.shown(), c.handsOver);
  if (!c.handsOver) {
    // Without a period or a ready video the window has not lost a single second.
    EXPECT_EQ(five.reward->GameTime, 30.0f);
    return;
  }
  // The shown offer's window starts afresh and hands back in its turn.
  EXPECT_EQ(fifteen.reward->GameTime, 30.0f);
  Seconds(30);
  EXPECT_TRUE(fifteen.shown());
  Seconds(1);
  EXPECT_TRUE(five.shown());
  EXPECT_FALSE(fifteen.shown());
}

INSTANTIATE_TEST_SUITE_P(Cases, OfferWindow,
                         testing::Values(WindowCase{"PeriodAndVideo", 600, 1, true},
                                         WindowCase{"NoPeriod", 0, 1, false},
                                         WindowCase{"NoVideo", 600, 0, false}),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                           // gtest builds the test's name from this text, so each case needs a
                           // unique name made of letters, digits or underscores.
                           return info.param.name;
                         });

class RunningPeriod : public MinuteRewards {
 protected:
  // 600 seconds are the 10:00 that the label test expects.
  RunningPeriod() : MinuteRewards(600) {}
};

TEST_F(RunningPeriod, TheLabelReadsZeroUntilTheCountdownsFirstTick) {
  // Runs without the start-up helper, so that the label can be seen before the first tick. Each
  // tick writes the time before taking a second off: the first shows 10:00 and the second 9:59.
  // The minutes are not padded with a zero there.
  Run(1, kStep);
  EXPECT_EQ(label->text, "00:00");
  Seconds(1);
  EXPECT_EQ(label->text, "10:00");
  Seconds(1);
  EXPECT_EQ(label->text, "9:59");
}

}  // namespace
