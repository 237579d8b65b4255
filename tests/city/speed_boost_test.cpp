/*
 * Tests the speed boost, which raises the city speed, speeds up the character's animator and
 * starts particle effects. CityTimeCountDown opens it through StartCarsSpeedOpen and closes it at
 * the second quarter-second tick after the latest call. CityObjTools can also open and close it
 * directly, which some tests use to leave the timer out. Levels come from PlayerProgress and
 * PlayerPrefs, speeds from a table the fixture installs. Frame lengths are powers of two, so ticks
 * fall on exact frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "city/CityObjTools.h"
#include "city/CityTimeCountDown.h"
#include "city/VenueUpLvManager.h"
#include "core/PlayerProgress.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "support/Fresh.h"
#include "support/TableFiles.h"
#include "tables/DataController.h"

namespace {

using platform::GameObject;
using platform::ParticleEffect;

// City speeds C(S) of speed levels 1 to 3.
constexpr float kSpeed1 = 0.5f;
constexpr float kSpeed2 = 0.75f;
// Added to the city speed to give TempCitySpeed while a boost is open: 0.5 + 0.015 at speed level
// 1. After closing, TempCitySpeed is 0, not the plain city speed.
constexpr float kBoostAddend = 0.015f;

// Feeds the boost every frame, as the video speed reward does while it runs.
class VideoBoostFeed : public platform::Behaviour {
 public:
  // Until it is disabled, each call keeps the boost from closing and takes up the speed level of
  // that moment.
  void Update() override {
    CityTimeCountDown::Instances()->StartCarsSpeedOpen(fireworksType::yellow);
  }
};

// One world with its registry, boost timer and venue levels; the character has
// an animator for tool levels 1 and 2 (3 is unset) and a boost effect for
// character levels 1 and 2.
class SpeedBoost : public testing_support::Fresh {
 protected:
  SpeedBoost() {
    testing_support::InstallTable("LevelUpCitySpeedModel_Speed",
                                  {{1, kSpeed1, 10.0f}, {2, kSpeed2, 20.0f}, {3, 1.25f, 30.0f}});
    DataController::Instance().Init();

    platform::Scene::Construction build(*scene);
    GameObject& world = scene->CreateObject("World_1");
    world.AddComponent<VenueUpLvManager>().scenesType = WorldId::World_1;
    tools = &world.AddComponent<CityObjTools>();
    // The registry spawns a first tile when it starts, so it gets a template even though these
    // tests look at no tiles.
    tools->CityObj.push_back({"Tile", nullptr});
    for (int level = 1; level <= 2; ++level) {
      tools->PlayerAnim.emplace_back(scene->CreateObject("Character_" + std::to_string(level))
                                         .AddComponent<platform::Animator>());
      tools->particleSystem.push_back(
          {lvType::lv_1, nullptr, &Effect("Boost_" + std::to_string(level))});
    }
    tools->PlayerAnim.emplace_back(nullptr);
    tools->MaxParticle = &Effect("Max");
    countdown = &world.AddComponent<CityTimeCountDown>();
  }

  ParticleEffect& Effect(const std::string& name) {
    auto& effect = scene->CreateObject(name).AddComponent<ParticleEffect>();
    // Otherwise an effect could be playing before any boost, and the checks that an effect was
    // left alone would mean nothing.
    effect.playOnAwake = false;
    return effect;
  }

  ParticleEffect& Boost(int characterLevel) const {
    return *tools->particleSystem[characterLevel - 1].ps;
  }
  // Levels count from 1 and the lists from 0. Asking for tool level 3 would dereference the entry
  // left null.
  platform::Animator& Character(int toolLevel) const { return *tools->PlayerAnim[toolLevel - 1]; }

  CityObjTools* tools = nullptr;
  CityTimeCountDown* countdown = nullptr;
};

TEST_F(SpeedBoost, ATapBoostsForTwoTicksThenCloses) {
  countdown->StartCarsSpeedOpen(fireworksType::white);
  EXPECT_TRUE(countdown->Off);
  EXPECT_EQ(CityObjTools::TempCitySpeed(), kSpeed1 + kBoostAddend);
  // While open, the animator runs at city speed + 1 + 1.5, here 3; closing drops the extra 1.5 and
  // leaves 0.5 + 1.
  EXPECT_EQ(Character(1).speed, kSpeed1 + 1.0f + 1.5f);
  EXPECT_TRUE(Boost(1).isEmitting());
  EXPECT_EQ(Boost(1).simulationSpeed, kSpeed1 + 1.0f);
  EXPECT_FALSE(CityObjTools::particleSystemTag());
  EXPECT_FALSE(tools->MaxParticle->isPlaying());

  Run(3, 0.125f);  // the first tick at 0.25 s keeps it open
  EXPECT_EQ(CityObjTools::TempCitySpeed(), kSpeed1 + kBoostAddend);
  Run(1, 0.125f);  // the second closes it
  EXPECT_FALSE(countdown->Off);
  EXPECT_EQ(CityObjTools::TempCitySpeed(), 0.0f);
  EXPECT_EQ(Character(1).speed, kSpeed1 + 1.0f);
  EXPECT_FALSE(Boost(1).isEmitting());
  EXPECT_EQ(Boost(1).simulationSpeed, 1.0f);
  EXPECT_TRUE(CityObjTools::particleSystemTag());
  EXPECT_FALSE(Boost(2).isPlaying());
}

TEST_F(SpeedBoost, ASecondTapKeepsTheBoostOpenWithoutRestartingTheCharacterEffect) {
  const float frame = 0.0625f;
  countdown->StartCarsSpeedOpen(fireworksType::white);
  Run(5, frame);  // 0.3125 s: one tick gone, the next one under way
  PlayerProgress::Instance().SpeedLevel(2);
  countdown->StartCarsSpeedOpen(fireworksType::white);

  // The addend follows the new speed level, the effect keeps its first start.
  EXPECT_EQ(CityObjTools::TempCitySpeed(), kSpeed2 + kBoostAddend);
  EXPECT_EQ(Character(1).speed, kSpeed2 + 1.0f + 1.5f);
  EXPECT_EQ(Boost(1).simulationSpeed, kSpeed1 + 1.0f);

  // Ticks fall at 0.25, 0.5 and 0.75 s, which are frames 4, 8 and 12. The tap after frame 5
  // carries the boost past the tick at frame 8, and the one at frame 12 closes it. A timer
  // restarted by the tap would tick at 0.5625 and 0.8125 s and close one frame later.
  Run(6, frame);  // the timer was not reset: the first tick after the tap comes early
  EXPECT_TRUE(countdown->Off);
  Run(1, frame);
  EXPECT_FALSE(countdown->Off);
  EXPECT_EQ(CityObjTools::TempCitySpeed(), 0.0f);
  EXPECT_EQ(Character(1).speed, kSpeed2 + 1.0f);
}

TEST_F(SpeedBoost, AFedVideoBoostFollowsASpeedPurchaseAtTheNextFrame) {
  auto& feed = scene->CreateObject("SpeedReward").AddComponent<VideoBoostFeed>();
  Run(3, 0.125f);
  EXPECT_TRUE(tools->MaxParticle->isEmitting());
  EXPECT_EQ(CityObjTools::TempCitySpeed(), kSpeed1 + kBoostAddend);

  PlayerProgress::Instance().SpeedLevel(2);
  Run(1, 0.125f);
  EXPECT_EQ(CityObjTools::TempCitySpeed(), kSpeed2 + kBoostAddend);
  EXPECT_EQ(Character(1).speed, kSpeed2 + 1.0f + 1.5f);

  feed.setEnabled(false);
  // Four frames cover two ticks, as long as a boost lasts without feeding.
  Run(4, 0.125f);
  EXPECT_FALSE(countdown->Off);
  EXPECT_EQ(CityObjTools::TempCitySpeed(), 0.0f);
  EXPECT_FALSE(tools->MaxParticle->isEmitting());
  EXPECT_FALSE(Boost(1).isEmitting());
}

TEST_F(SpeedBoost, TheCharacterLevelPicksTheEffectAndTheToolLevelTheAnimator) {
  platform::PlayerPrefs::SetInt("character_World_1", 2);
  PlayerProgress::Instance().ToolsLevel(2);
  // Differs from the 3 that a boost would write, so the last check shows that this animator was
  // left alone.
  Character(1).speed = 1.0f;

  tools->AllCitySpeedOpen(fireworksType::white);
  EXPECT_TRUE(Boost(2).isEmitting());
  EXPECT_FALSE(Boost(1).isPlaying());
  EXPECT_EQ(Character(2).speed, kSpeed1 + 2.5f);
  EXPECT_EQ(Character(1).speed, 1.0f);
}

TEST_F(SpeedBoost, AnUnsetAnimatorIsSkipped) {
  PlayerProgress::Instance().ToolsLevel(3);
  tools->AllCitySpeedOpen(fireworksType::yellow);
  EXPECT_TRUE(Boost(1).isEmitting());
  EXPECT_TRUE(tools->MaxParticle->isEmitting());
  tools->AllCitySpeedClose();
  EXPECT_FALSE(Boost(1).isEmitting());
}

// Closing has to remember which effect was started: looking it up again by character level would
// stop Boost_2 and leave Boost_1 emitting.
TEST_F(SpeedBoost, ClosingStopsTheEffectItStartedAfterTheCharacterLevelRose) {
  tools->AllCitySpeedOpen(fireworksType::white);
  platform::PlayerPrefs::SetInt("character_World_1", 2);  // a tool purchase during the boost
  tools->AllCitySpeedClose();
  EXPECT_FALSE(Boost(1).isEmitting());
  EXPECT_FALSE(Boost(2).isEmitting());

  // The next boost starts the new level's effect.
  tools->AllCitySpeedOpen(fireworksType::white);
  EXPECT_TRUE(Boost(2).isEmitting());
  EXPECT_FALSE(Boost(1).isEmitting());
}

TEST_F(SpeedBoost, AMissingBoostEffectFailsAtThatStepKeepingTheStepsBefore) {
  platform::PlayerPrefs::SetInt("character_World_1", 3);
  try {
    // Two effects are listed, so level 3 throws. TempCitySpeed and the animator are set before the
    // effect is looked up, and MaxParticle would come after it. Yellow matters here, as white
    // leaves MaxParticle alone anyway.
    tools->AllCitySpeedOpen(fireworksType::yellow);
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("particleSystem"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("level 3"), std::string::npos) << e.what();
  }
  EXPECT_EQ(CityObjTools::TempCitySpeed(), kSpeed1 + kBoostAddend);
  EXPECT_EQ(Character(1).speed, kSpeed1 + 2.5f);
  EXPECT_FALSE(tools->MaxParticle->isPlaying());
}

TEST_F(SpeedBoost, TheBoostTimerStartsAtAQuarterAndTheNewestTimerIsInstances) {
  EXPECT_EQ(countdown->CountDownTime, 0.25f);
  EXPECT_EQ(countdown->GameTime, 0.25f);
  EXPECT_FALSE(countdown->Off);
  EXPECT_EQ(CityTimeCountDown::Instances(), countdown);
  // Made outside a Construction scope, so it wakes at once and Instances moves over without a
  // frame being run.
  auto& newer = scene->CreateObject("World_2").AddComponent<CityTimeCountDown>();
  EXPECT_EQ(CityTimeCountDown::Instances(), &newer);
}

}  // namespace
