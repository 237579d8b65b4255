/*
 * Runs the reward countdown one frame at a time and checks the time shown, the value stored per
 * world and the animation states of the panel and offers. Starting a reward adds its seconds to
 * the stored time and marks that reward as taken. Each tick shows the time left and then stores
 * one second less, so the end comes one tick after 0:01 is shown. Off() is true while the
 * countdown runs, the reverse of what the name suggests.
 */
#include "core/CountdownTimeController.h"

#include <gtest/gtest.h>

#include "platform/fx/Animator.h"
#include "platform/store/PlayerPrefs.h"
#include "support/Fresh.h"
#include "ui/TimerMinuteReward.h"

namespace {

using platform::Animator;
using platform::GameObject;
using platform::PlayerPrefs;

Animator& WithShowAndHide(GameObject& object) {
  Animator& animator = object.AddComponent<Animator>();
  animator.AddState("In", 0.2f);
  animator.AddState("Out", 0.2f);
  return animator;
}

// A countdown with its panel and the two reward offers, as the main screen has them.
class Countdown : public testing_support::Fresh {
 protected:
  // The Construction object lives until the return, because the controller's start-up work needs
  // Timer and MinuteReward, which are assigned after AddComponent. Stored values that start-up
  // should see must be written before this call.
  CountdownTimeController& Make() {
    platform::Scene::Construction building(*scene);
    GameObject& panel = scene->CreateObject("Timer");
    panelAnimator = &WithShowAndHide(panel);
    // This order fixes the indexes used by Shown: 0 is the five-minute offer, 1 the fifteen-minute
    // one.
    for (TimeType type : {TimeType::FiveMinutes, TimeType::FifteenMinutes}) {
      GameObject& object = scene->CreateObject("offer");
      TimerMinuteReward& offer = object.AddComponent<TimerMinuteReward>();
      offer.timeType = type;
      offer.animator = &WithShowAndHide(object);
      offers.push_back(&offer);
    }
    CountdownTimeController& countdown =
        scene->CreateObject("Countdown").AddComponent<CountdownTimeController>();
    countdown.Timer = &panel;
    for (TimerMinuteReward* offer : offers) countdown.MinuteReward.emplace_back(offer);
    return countdown;
  }

  // A one-second frame: exactly one tick.
  void Second() { Run(1, 1.0f); }

  const std::string& Shown(int offer) { return offers[offer]->animator->currentState(); }

  Animator* panelAnimator = nullptr;
  std::vector<TimerMinuteReward*> offers;
};

TEST_F(Countdown, FiveMinutesCountDownAndEndOnTheTickAfterZero) {
  CountdownTimeController& countdown = Make();
  EXPECT_FALSE(CountdownTimeController::Off());
  // Before the first tick the text has two minute digits; ticks write minutes unpadded, as in 0:00
  // below.
  EXPECT_EQ(countdown.GetCurrentTime(), "00:00");
  countdown.OnStartTime(TimeType::FiveMinutes);
  EXPECT_TRUE(CountdownTimeController::Off());
  EXPECT_EQ(PlayerPrefs::GetFloat("MinuteReward_World_1"), 300.0f);
  EXPECT_EQ(PlayerPrefs::GetString("IsPlayAdFive_World_1"), "1");
  EXPECT_EQ(panelAnimator->currentState(), "In");

  // Tick n shows 300 - (n - 1) seconds: tick 1 gives 5:00, tick 2 gives 4:59 and tick 300 gives
  // 0:01.
  Second();
  EXPECT_EQ(countdown.GetCurrentTime(), "5:00");
  Second();
  EXPECT_EQ(countdown.GetCurrentTime(), "4:59");
  for (int tick = 3; tick <= 300; ++tick) Second();
  EXPECT_EQ(countdown.GetCurrentTime(), "0:01");
  EXPECT_TRUE(CountdownTimeController::Off());
  Second();  // the 301st tick starts from 0 left
  EXPECT_EQ(countdown.GetCurrentTime(), "0:00");
  EXPECT_FALSE(CountdownTimeController::Off());
  // The last tick also subtracts its second, so an ended countdown leaves -1 in the store, not 0.
  EXPECT_EQ(PlayerPrefs::GetFloat("MinuteReward_World_1"), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("IsPlayAdFive_World_1"), "0");
  EXPECT_EQ(PlayerPrefs::GetString("IsPlayAdFifftte_World_1"), "0");
  EXPECT_EQ(panelAnimator->currentState(), "Out");
  // With both taken flags cleared, the five-minute offer comes back first and the other stays
  // hidden.
  EXPECT_EQ(Shown(0), "In");
  EXPECT_EQ(Shown(1), "Out");
}

TEST_F(Countdown, NewRewardAddsToTheTimeLeft) {
  CountdownTimeController& countdown = Make();
  // Written after Make, so the total depends on OnStartTime reading the store itself: 100 + 900 =
  // 1000.
  PlayerPrefs::SetFloat("MinuteReward_World_1", 100);
  countdown.OnStartTime(TimeType::FifteenMinutes);
  EXPECT_EQ(PlayerPrefs::GetFloat("MinuteReward_World_1"), 1000.0f);
  EXPECT_EQ(PlayerPrefs::GetString("IsPlayAdFifftte_World_1"), "1");
  // None adds no seconds and leaves the total alone.
  countdown.OnStartTime(TimeType::None);
  EXPECT_EQ(PlayerPrefs::GetFloat("MinuteReward_World_1"), 1000.0f);
}

TEST_F(Countdown, StoredTimeResumesWhenTheObjectIsCreated) {
  PlayerPrefs::SetFloat("MinuteReward_World_1", 120);
  Make();
  EXPECT_TRUE(CountdownTimeController::Off());
  EXPECT_EQ(panelAnimator->currentState(), "In");
}

TEST_F(Countdown, BothRewardsTakenHidesEveryOffer) {
  PlayerPrefs::SetString("IsPlayAdFive_World_1", "1");
  PlayerPrefs::SetString("IsPlayAdFifftte_World_1", "1");
  CountdownTimeController& countdown = Make();
  EXPECT_EQ(Shown(0), "Out");
  EXPECT_EQ(Shown(1), "Out");
  // Asking for an offer by type must not bring it back while both are marked as taken.
  countdown.SetOpenMinuteReward(TimeType::FiveMinutes);
  EXPECT_EQ(Shown(0), "Out");
}

TEST_F(Countdown, LongFrameIsOneTick) {
  CountdownTimeController& countdown = Make();
  countdown.OnStartTime(TimeType::FiveMinutes);
  // The frame covers 2.5 seconds but takes off one, 300 to 299; the extra time is not made up
  // within the frame.
  Run(1, 2.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("MinuteReward_World_1"), 299.0f);
}

TEST_F(Countdown, SwitchingToAWorldWithNoTimeEndsOnTheNextTick) {
  CountdownTimeController& countdown = Make();
  countdown.OnStartTime(TimeType::FiveMinutes);
  Second();
  PlayerPrefs::SetString("SecenesType", "World_2");
  // World_2 has no stored time, yet detection leaves the running state as it was; the tick that
  // follows finds nothing left and ends it.
  countdown.DetectionTimer();
  EXPECT_TRUE(CountdownTimeController::Off()) << "detection never switches it off";
  Second();
  EXPECT_FALSE(CountdownTimeController::Off());
  // The ending was written under World_2's key, so World_1 keeps the 299 left by its single tick.
  EXPECT_EQ(PlayerPrefs::GetFloat("MinuteReward_World_1"), 299.0f);
}

}  // namespace
