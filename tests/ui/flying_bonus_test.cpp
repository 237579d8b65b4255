/*
 * Follows the flying bonus through its cycle: a wait of 31 ticks that needs a ready video, a
 * flight of 16 ticks, and a tap that shows a video and pays the level's reward. UFOController
 * shows and hides the bonus object, UFO handles the tap, and both depend on the state of the
 * simulated ad network. Tests adjust the network or the player first, then start up and build the
 * controller, and move time on with the Seconds and Until helpers. Money is checked through
 * CoinsController and reporting through the count of sent reward events.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "platform/outside/EventLogAnalytics.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PathAnimation.h"
#include "platform/ui/Button.h"
#include "services/VessaHelper.h"
#include "support/CaseName.h"
#include "support/FacadeScene.h"
#include "support/Fresh.h"
#include "tables/DataController.h"
#include "ui/UFO.h"
#include "ui/UFOController.h"

namespace {

using platform::GameObject;

// The bonus controller and its hidden bonus object, which flies an endless
// path when out and is tapped through its button.
class FlyingBonus : public testing_support::FacadeScene {
 protected:
  FlyingBonus() {
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    DataController::Instance().Init();
  }

  void Build() {
    platform::Scene::Construction build(*scene);
    bonus = &scene->CreateObject("UFO");
    // Hidden before its components are added, so it is the controller that first brings it out.
    bonus->SetActive(false);
    ufo = &bonus->AddComponent<UFO>();
    path = &bonus->AddComponent<platform::PathAnimation>();
    path->waypoints = {{40.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    path->duration = 20;
    // -1 repeats the path without end, so the path never finishes by itself and the flight has to
    // be ended by the bonus's own time.
    path->loops = -1;
    path->ease = platform::Ease::Linear;
    path->autoPlay = false;
    button = &bonus->AddComponent<platform::Button>();
    button->onClick.AddListener([this] { ufo->PlayWatchVideo(); });
    controller = &scene->CreateObject("UFOController").AddComponent<UFOController>();
    controller->UFO = bonus;
  }

  // Videos are ready, then the controller starts: its wait counts from here.
  void StartWithVideoReady() {
    // Loading comes before Build because a waiting frame without a ready video sets the clock
    // back, which would make the count of 31 ticks unreliable.
    StartUpAndLoad();
    ASSERT_TRUE(VessaHelper::Vessa_IsRewardedVideoReady());
    Build();
  }

  bool Out() const { return bonus->activeSelf(); }
  glm::vec3 Place() const { return bonus->transform().position(); }
  static float Balance() { return CoinsController::Instance().Coins(); }

  GameObject* bonus = nullptr;
  UFO* ufo = nullptr;
  platform::PathAnimation* path = nullptr;
  platform::Button* button = nullptr;
  UFOController* controller = nullptr;
};

TEST_F(FlyingBonus, ComesOutOnTheThirtyFirstTickFliesSixteenTicksAndResumesItsPathNextTime) {
  StartWithVideoReady();
  Seconds(30);
  EXPECT_FALSE(Out());
  EXPECT_TRUE(UFOController::UFOOff());
  Seconds(1);
  EXPECT_TRUE(Out());
  EXPECT_FALSE(UFOController::UFOOff());

  const glm::vec3 start = Place();
  // Fifteen ticks and then one more pin the flight to exactly sixteen.
  Seconds(15);
  EXPECT_TRUE(Out());
  EXPECT_NE(Place(), start);
  Seconds(1);
  EXPECT_FALSE(Out());
  EXPECT_TRUE(UFOController::UFOOff());
  EXPECT_FALSE(path->isPlaying());

  // Hidden, it stays where its flight was paused, on the way back to the
  // start; out again it flies on back rather than starting a new flight.
  const glm::vec3 paused = Place();
  Seconds(30);
  EXPECT_FALSE(Out());
  EXPECT_EQ(Place(), paused);
  Seconds(1);
  EXPECT_TRUE(Out());
  Seconds(1);
  EXPECT_LT(Place().x, paused.x);
  EXPECT_EQ(TimesSent("rewardvideo_ufo"), 0);
}

class BonusPayout : public FlyingBonus, public testing::WithParamInterface<int> {};

TEST_P(BonusPayout, ATapAndAWatchedVideoPayTheLevelsPlainRewardAndRestartTheWait) {
  const int level = GetParam();
  PlayerProgress::Instance().PlayerLevel(level);
  // Starting from 50 coins instead of none shows that the reward is added to the balance and does
  // not replace it.
  CoinsController::Instance().Coins(50.0f);
  StartWithVideoReady();
  Seconds(31);
  ASSERT_TRUE(Out());
  Seconds(3);
  std::vector<float> announced;
  CoinsController::Instance().CoinsCounterChangeEvent().Add(
      [&](float coins) { announced.push_back(coins); });

  button->Click();
  ASSERT_TRUE(network.showing().has_value());
  UntilVideoClosed();

  // Read from the loaded table with at(), which throws for an unknown level instead of comparing
  // against a made-up reward.
  const auto reward = DataController::Instance().LevelUpDataList.at(level).LvExpectedReward;
  const float paid = 50.0f + static_cast<float>(reward);
  EXPECT_EQ(Balance(), paid);
  ASSERT_FALSE(announced.empty());
  EXPECT_EQ(announced.back(), paid);
  EXPECT_EQ(TimesSent("rewardvideo_ufo"), 1);
  EXPECT_FALSE(Out());
  EXPECT_TRUE(UFOController::UFOOff());
  // The clock is back at its full 30 and stays there until a video is ready again.
  EXPECT_EQ(controller->GameTime, 30.0f);

  // The next wait counts 31 ticks once a video is ready again.
  UntilVideoReady();
  Seconds(30);
  EXPECT_FALSE(Out());
  Seconds(1);
  EXPECT_TRUE(Out());
  EXPECT_EQ(Balance(), paid);
}

INSTANTIATE_TEST_SUITE_P(PlayerLevels, BonusPayout, testing::Values(1, 12, 35),
                         testing_support::PrintedName());

TEST_F(FlyingBonus, WithoutReadyVideosTheBonusNeverComesOut) {
  // Set before start-up, so not even the first load is filled.
  network.settings().fillRate = 0;
  StartUpAndLoad();
  Build();
  // Almost four full waits pass, yet the clock still reads 30, so the wait never gets under way
  // without a video.
  Seconds(120);
  EXPECT_FALSE(Out());
  EXPECT_EQ(controller->GameTime, 30.0f);
  EXPECT_TRUE(UFOController::UFOOff());
}

TEST_F(FlyingBonus, AFrameWithoutAReadyVideoWhileWaitingRestartsTheWait) {
  StartWithVideoReady();
  Seconds(20);
  // Another purpose's video, closed at once: the next one takes a while to load.
  ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::MinuteReward));
  // Closing uses up the ready video, and a single frame without one is enough to throw away the 20
  // seconds already waited.
  network.CloseShowing();
  Run(1, kStep);
  EXPECT_EQ(controller->GameTime, 30.0f);
  UntilVideoReady();
  Seconds(30);
  EXPECT_FALSE(Out());
  Seconds(1);
  EXPECT_TRUE(Out());
}

TEST_F(FlyingBonus, AnotherPurposesVideoHidesTheBonusAtOnceAndItsResultPaysNothing) {
  StartWithVideoReady();
  // 31 ticks to come out and two more in flight, so the other video interrupts a bonus that is
  // already moving.
  Seconds(31 + 2);
  ASSERT_TRUE(Out());
  ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::SpeedReward));
  Run(1, kStep);
  EXPECT_FALSE(Out());
  EXPECT_FALSE(path->isPlaying());
  UntilVideoClosed();
  EXPECT_EQ(Balance(), 0.0f);
  EXPECT_EQ(TimesSent("rewardvideo_ufo"), 0);
  // No callback may remain registered, or a later video's result could reach a bonus that is no
  // longer out.
  EXPECT_EQ(VessaHelper::WatchVideoCallBack().size(), 0u);
}

struct EarlyClose {
  const char* name;
  // At 1 the next video loads and at 0 none ever does; the bonus must leave in the same way in
  // both cases.
  float fillAfterwards;  // of the loads after the bonus's video
};

class BonusVideoClosedEarly : public FlyingBonus, public testing::WithParamInterface<EarlyClose> {};

TEST_P(BonusVideoClosedEarly, HoldsOnlyWhileItsVideoShowsThenLeavesAsNoVideoIsReady) {
  network.settings().outcome = platform::VideoOutcome::ClosedEarly;
  StartWithVideoReady();
  Seconds(31 + 3);
  ASSERT_TRUE(Out());
  button->Click();
  ASSERT_TRUE(ufo->IsPlayAd);
  // Changed only once the bonus's own video is showing, so that video is unaffected and just the
  // later loads are.
  network.settings().fillRate = GetParam().fillAfterwards;
  // While its own video shows, no video is ready, yet the bonus stays out
  // with its clock stopped.
  const float left = ufo->GameTime;
  // A quarter of the video's length keeps it on screen while the stopped clock is checked.
  Seconds(network.settings().videoSeconds / 4);
  ASSERT_TRUE(network.showing());
  EXPECT_TRUE(Out());
  EXPECT_EQ(ufo->GameTime, left);

  UntilVideoClosed();
  // One more frame lets the bonus notice that its video is over and no other is ready.
  Run(1, kStep);
  EXPECT_FALSE(ufo->IsPlayAd);
  EXPECT_FALSE(Out());
  EXPECT_FALSE(path->isPlaying());
  EXPECT_TRUE(UFOController::UFOOff());
  EXPECT_EQ(controller->GameTime, 30.0f);
  EXPECT_EQ(Balance(), 0.0f);
  EXPECT_EQ(TimesSent("rewardvideo_ufo"), 0);
}

INSTANTIATE_TEST_SUITE_P(Fills, BonusVideoClosedEarly,
                         testing::Values(EarlyClose{"NextVideoLoads", 1.0f},
                                         EarlyClose{"NoFillAfterwards", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlyingBonus, AfterItsVideoClosedEarlyTheBonusComesBackWhenVideosAreReadyAgain) {
  network.settings().outcome = platform::VideoOutcome::ClosedEarly;
  StartWithVideoReady();
  Seconds(31 + 3);
  button->Click();
  UntilVideoClosed();
  // The new wait is counted from the moment a video is ready, not from when the last one closed.
  UntilVideoReady();
  ASSERT_FALSE(Out());
  Seconds(30);
  EXPECT_FALSE(Out());
  Seconds(1);
  EXPECT_TRUE(Out());
}

}  // namespace
