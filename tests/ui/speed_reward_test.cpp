#include <gtest/gtest.h>

#include <string>

#include "city/CityItemsTips.h"
#include "city/CityObjTools.h"
#include "city/CityTile.h"
#include "city/CityTimeCountDown.h"
#include "city/VenueUpLvManager.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/outside/EventLogAnalytics.h"
#include "platform/outside/SimulatedAdNetwork.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/VessaHelper.h"
#include "support/FacadeScene.h"
#include "support/Fresh.h"
#include "tables/DataController.h"
#include "ui/SpeedRewardController.h"

namespace {

using platform::GameObject;

// World 1's city with its boost machinery and a tile whose signs show the
// speed tip (1); beside it, once built, the speed reward with its hidden offer
// (a button) and the offer's ring.
class SpeedReward : public testing_support::FacadeScene {
 protected:
  SpeedReward() {
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    DataController::Instance().Init();
    platform::Scene::Construction build(*scene);
    GameObject& world = scene->CreateObject("World_1");
    world.AddComponent<VenueUpLvManager>().scenesType = WorldId::World_1;
    tools = &world.AddComponent<CityObjTools>();
    tools->CityObj.push_back({"Tile", nullptr});
    tools->PlayerAnim.emplace_back(
        scene->CreateObject("Character").AddComponent<platform::Animator>());
    tools->particleSystem.push_back({lvType::lv_1, nullptr, &Effect("Boost")});
    tools->MaxParticle = &Effect("Max");
    world.AddComponent<CityTimeCountDown>();

    speedSign = &TileWithTipSign(1);
  }

  platform::ParticleEffect& Effect(const std::string& name) {
    auto& effect = scene->CreateObject(name).AddComponent<platform::ParticleEffect>();
    effect.playOnAwake = false;
    return effect;
  }

  // The speed reward's object, active from now on.
  void BuildReward() {
    platform::Scene::Construction build(*scene);
    offer = &scene->CreateObject("SpeedOffer");
    offer->SetActive(false);
    offerButton = &offer->AddComponent<platform::Button>();
    ring = &scene->CreateObject("Ring", offer).AddComponent<platform::Image>();
    controller = &scene->CreateObject("SpeedReward").AddComponent<SpeedRewardController>();
    controller->SpeedObject = offer;
    controller->processImg = ring;
    offerButton->onClick.AddListener([this] { controller->OnClick(); });
  }

  // Videos are ready, then the reward starts: its clock counts from here.
  void StartWithVideoReady() {
    StartUpAndLoad();
    ASSERT_TRUE(VessaHelper::Vessa_IsRewardedVideoReady());
    BuildReward();
  }

  // Frames until the offer's video has paid, at most `limit` seconds.
  void UntilSpeedEvent(float limit = 30) {
    for (int frame = 0; frame < limit * kFramesPerSecond; ++frame) {
      Run(1, kStep);
      if (TimesSent("rewardvideo_speed") > 0) return;
    }
    FAIL() << "the speed reward was not paid";
  }

  static bool Boosted() { return CityObjTools::TempCitySpeed() > 0; }

  CityObjTools* tools = nullptr;
  GameObject* speedSign = nullptr;
  GameObject* offer = nullptr;
  platform::Button* offerButton = nullptr;
  platform::Image* ring = nullptr;
  SpeedRewardController* controller = nullptr;
};

TEST_F(SpeedReward, TheOfferComesAfterEightyOneTicksDrainsForFifteenSecondsAndComesBack) {
  StartWithVideoReady();
  EXPECT_TRUE(SpeedRewardController::IsOpenClose());
  Seconds(80);
  EXPECT_FALSE(offer->activeSelf());
  Seconds(1);
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_FALSE(SpeedRewardController::IsOpenClose());
  EXPECT_EQ(SpeedRewardController::Instances(), controller);

  // The ring drains from full to empty over 15 seconds with the default easing.
  Seconds(7.5f);
  EXPECT_FLOAT_EQ(ring->fillAmount(), 1.0f - platform::Evaluate(platform::Ease::OutQuad, 0.5f));
  Seconds(7.5f);
  EXPECT_FALSE(offer->activeSelf());
  EXPECT_EQ(ring->fillAmount(), 1.0f);
  EXPECT_FALSE(Boosted());

  // Its phase ends on its 16th tick; the next offer comes 81 ticks later.
  Seconds(1);
  EXPECT_TRUE(SpeedRewardController::IsOpenClose());
  Seconds(80);
  EXPECT_FALSE(offer->activeSelf());
  Seconds(1);
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_EQ(TimesSent("rewardvideo_speed"), 0);
}

TEST_F(SpeedReward, TheVideoBoostsTheCityForSixteenReadyTicksThenTheNextWaitStarts) {
  StartWithVideoReady();
  Seconds(81);
  ASSERT_TRUE(offer->activeSelf());
  offerButton->Click();
  UntilSpeedEvent();

  EXPECT_TRUE(SpeedRewardController::MaxSpeedTag());
  EXPECT_TRUE(SpeedRewardController::IsOpenProcess());
  EXPECT_TRUE(speedSign->activeSelf());
  EXPECT_EQ(controller->GameTime, 15.0f);
  EXPECT_FALSE(offer->activeSelf());

  // While the next video loads the boost is switched off again in every frame.
  for (int frame = 0; !VessaHelper::Vessa_IsRewardedVideoReady(); ++frame) {
    ASSERT_LT(frame, 20 * kFramesPerSecond);
    Run(1, kStep);
    EXPECT_FALSE(Boosted()) << "frame " << frame;
  }
  // Then every frame renews it, the yellow way, until the phase's 16th tick.
  for (int frame = 0; frame < 15 * kFramesPerSecond; ++frame) {
    Run(1, kStep);
    ASSERT_TRUE(Boosted()) << "frame " << frame;
  }
  EXPECT_TRUE(tools->MaxParticle->isEmitting());
  EXPECT_TRUE(SpeedRewardController::IsOpenProcess());
  Seconds(1);
  EXPECT_FALSE(SpeedRewardController::IsOpenProcess());
  EXPECT_FALSE(SpeedRewardController::MaxSpeedTag());
  EXPECT_FALSE(speedSign->activeSelf());
  EXPECT_TRUE(SpeedRewardController::IsOpenClose());
  Seconds(1);
  EXPECT_FALSE(Boosted());

  Seconds(79);
  EXPECT_FALSE(offer->activeSelf());
  Seconds(1);
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_EQ(TimesSent("rewardvideo_speed"), 1);
}

TEST_F(SpeedReward, AFrameWithoutAReadyVideoHidesTheOfferAtOnceAndTheWaitStartsAfresh) {
  StartWithVideoReady();
  Seconds(81 + 5);
  ASSERT_TRUE(offer->activeSelf());
  ASSERT_LT(ring->fillAmount(), 1.0f);

  // Another purpose's video takes the ready one; its result is not this reward's.
  ASSERT_TRUE(VessaHelper::Vessa_PlayVideoAD(WatchVideoType::UFOReward));
  Run(1, kStep);
  EXPECT_FALSE(offer->activeSelf());
  EXPECT_EQ(ring->fillAmount(), 1.0f);
  EXPECT_FALSE(controller->processTween.IsActive());

  UntilVideoReady();
  EXPECT_FALSE(network.showing().has_value());
  EXPECT_FALSE(SpeedRewardController::MaxSpeedTag());
  EXPECT_FALSE(SpeedRewardController::IsOpenProcess());
  EXPECT_FALSE(Boosted());
  EXPECT_EQ(TimesSent("rewardvideo_speed"), 0);

  // The interrupted phase's 10 seconds run out (11 ticks), then the 81 of the wait.
  Seconds(11 + 80);
  EXPECT_FALSE(offer->activeSelf());
  Seconds(1);
  EXPECT_TRUE(offer->activeSelf());
}

TEST_F(SpeedReward, AVideoClosedWithoutRewardBoostsNothing) {
  network.settings().outcome = platform::VideoOutcome::ClosedEarly;
  StartWithVideoReady();
  Seconds(81);
  offerButton->Click();
  ASSERT_TRUE(network.showing().has_value());
  Seconds(network.settings().videoSeconds);
  UntilVideoReady();
  Seconds(16);
  EXPECT_FALSE(SpeedRewardController::MaxSpeedTag());
  EXPECT_FALSE(SpeedRewardController::IsOpenProcess());
  EXPECT_FALSE(speedSign->activeSelf());
  EXPECT_FALSE(Boosted());
  EXPECT_EQ(TimesSent("rewardvideo_speed"), 0);
}

TEST_F(SpeedReward, WithoutReadyVideosTheOfferNeverShowsAndTheClockStands) {
  network.settings().fillRate = 0;
  StartUpAndLoad();
  BuildReward();
  Seconds(200);
  EXPECT_FALSE(offer->activeSelf());
  EXPECT_EQ(controller->GameTime, 80.0f);
  EXPECT_FALSE(SpeedRewardController::IsOpenClose());
  offerButton->Click();
  controller->OnClick();
  EXPECT_FALSE(network.showing().has_value());
}

// Without videos the reward's own boost is switched off every frame; a speed
// burst the player taps for is not the reward's and runs its course.
TEST_F(SpeedReward, WithoutReadyVideosATappedSpeedBurstStillRuns) {
  network.settings().fillRate = 0;
  StartUpAndLoad();
  BuildReward();
  Seconds(2);
  CityTimeCountDown::Instances()->StartCarsSpeedOpen(fireworksType::white);
  Run(1, kStep);
  EXPECT_TRUE(Boosted());
  Seconds(5);
  EXPECT_FALSE(Boosted()) << "the burst ends by itself";
}

TEST_F(SpeedReward, AVideoMissingAtActivationLeavesAnOfferPhaseToRunOutBeforeTheWait) {
  BuildReward();
  StartUpAndLoad();  // the frames before the first video is ready end the offer phase
  ASSERT_TRUE(VessaHelper::Vessa_IsRewardedVideoReady());
  EXPECT_FALSE(SpeedRewardController::IsOpenClose());
  EXPECT_EQ(controller->GameTime, 80.0f);

  Seconds(81 + 80);
  EXPECT_TRUE(SpeedRewardController::IsOpenClose());
  EXPECT_FALSE(offer->activeSelf());
  Seconds(1);
  EXPECT_TRUE(offer->activeSelf());
}

}  // namespace
