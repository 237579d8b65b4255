#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "InterfaceScene.h"
#include "city/PlayerManager.h"
#include "content/GameSceneFixture.h"
#include "content/WalkersContent.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "core/StoreKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/PathAnimation.h"
#include "support/CaseName.h"
#include "tables/DataController.h"

namespace {

using content_testing::GameSceneTest;

struct QueueCase {
  int garbageLevel;
  std::size_t longestQueue;  // 21 − G: the line-up stops once it is longer than 20 − G
  std::size_t convoy;        // as long as G, whatever the arrivals
};

std::ostream& operator<<(std::ostream& out, const QueueCase& c) {
  return out << "garbage level " << c.garbageLevel;
}

class QueueAndConvoy : public GameSceneTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(QueueAndConvoy, FollowTheGarbageLevel) {
  const QueueCase& c = GetParam();
  StoreLevels(1, 1, c.garbageLevel);
  Build();
  PlayerManager& people = *PlayerManager::Instance();
  std::size_t longest = 0;
  for (int frame = 0; frame < 45 * kFramesPerSecond; ++frame) {
    Frame();
    longest = std::max(longest, people.PlayerListPool.size());
  }
  EXPECT_EQ(longest, c.longestQueue);
  // The queue never stands still for good: everyone reaches its end.
  EXPECT_TRUE(people.PlayerListPool.empty());
  EXPECT_EQ(people.CarsListPool.size(), c.convoy);
  // Every car laps the block at the city's speed, but the one that may be
  // speeding up past another and the one easing back after its own.
  const float speed = DataController::Instance().CitySpeedDataList.at(1).CitySpeeds;
  int speeding = 0;
  for (const auto& car : people.CarsListPool) {
    ASSERT_TRUE(car);
    EXPECT_EQ(car->tag, "Car");
    const auto& route = *car->GetComponent<platform::PathAnimation>();
    EXPECT_TRUE(route.isPlaying());
    if (std::abs(route.timeScale() - speed) > 1e-4f) ++speeding;
    EXPECT_LE(route.timeScale(), speed + 2.0f + 1e-4f);
  }
  EXPECT_LE(speeding, 2);
}

INSTANTIATE_TEST_SUITE_P(GarbageLevels, QueueAndConvoy,
                         ::testing::Values(QueueCase{1, 20, 1}, QueueCase{3, 18, 3},
                                           QueueCase{10, 11, 10}, QueueCase{11, 10, 11},
                                           QueueCase{15, 6, 15}, QueueCase{20, 1, 20}),
                         testing_support::PrintedName());

class ConvoyAfterPurchase : public content_testing::InterfaceScene {};

TEST_F(ConvoyAfterPurchase, AGarbagePurchaseMidSessionAddsACarOnceTheQueueHasEmptied) {
  for (const char* prefix : {StoreKeys::ToolsLvPrefix, StoreKeys::SpeedLvPrefix}) {
    platform::PlayerPrefs::SetInt(StoreKeys::WorldKey(prefix, "World_1"), 1);
  }
  platform::PlayerPrefs::SetInt(StoreKeys::WorldKey(StoreKeys::GarbageLvPrefix, "World_1"), 10);
  Build();
  Seconds(45.0f);
  PlayerManager& people = *PlayerManager::Instance();
  ASSERT_TRUE(people.PlayerListPool.empty());
  ASSERT_EQ(people.CarsListPool.size(), 10u);
  for (int level = 11; level <= 12; ++level) {
    SCOPED_TRACE(level);
    CoinsController::Instance().IncreaseCoins(1e8f, true);
    Tap("MainPanel/UpgradeButtons/GarbageButton");
    ASSERT_EQ(PlayerProgress::Instance().GarbageLevel(), level);
    Seconds(1.0f);
    EXPECT_EQ(people.CarsListPool.size(), static_cast<std::size_t>(level));
  }
  Seconds(5.0f);
  EXPECT_EQ(people.CarsListPool.size(), 12u);
}

class Convoy : public GameSceneTest {};

TEST_F(Convoy, EveryCarPaysAtTheEndPointOnceALap) {
  StoreLevels(1, 1, 2);
  Build();
  Seconds(45.0f);
  PlayerManager& people = *PlayerManager::Instance();
  ASSERT_EQ(people.CarsListPool.size(), 2u);
  // Garbage payouts show a number each; what else comes in is the cars'.
  const float bonus = DataController::Instance().ToolsDataList.at(1).BasePrice;
  float fromCars = 0.0f;
  std::size_t numbers = 0;
  std::uint64_t nextNumber = 0;
  constexpr float kLaps = 3.0f;
  const float lap =
      content::kCarLapSeconds / DataController::Instance().CitySpeedDataList.at(1).CitySpeeds;
  for (int frame = 0; frame < static_cast<int>(kLaps * lap * kFramesPerSecond); ++frame) {
    const float before = CoinsController::Instance().Coins();
    const std::size_t seen = numbers;
    Frame();
    for (const auto& number : City().NumberListPool) {
      if (number && number->serial() >= nextNumber) {
        nextNumber = number->serial() + 1;
        ++numbers;
      }
    }
    fromCars += CoinsController::Instance().Coins() - before -
                static_cast<float>(numbers - seen) * ToolValue();
  }
  // Each of the two cars passes the end point once per lap.
  EXPECT_NEAR(fromCars / bonus, 2.0f * kLaps, 1.0f);
}

// The route moves a car without turning it; its looks turn so that its
// front (+x of its shell) leads and its flames trail, on both lanes.
TEST_F(Convoy, CarsFaceTheWayTheyDriveTheirFlamesBehind) {
  StoreLevels(1, 1, 4);
  Build();
  Seconds(20.0f);
  PlayerManager& people = *PlayerManager::Instance();
  ASSERT_FALSE(people.CarsListPool.empty());
  bool sawEachWay[2] = {false, false};
  for (int frame = 0; frame < 40 * kFramesPerSecond; frame += 30) {
    std::vector<glm::vec3> before;
    for (const auto& car : people.CarsListPool) before.push_back(car->transform().position());
    Frame();
    for (std::size_t i = 0; i < people.CarsListPool.size(); ++i) {
      const platform::GameObject& car = *people.CarsListPool[i];
      const float dx = car.transform().position().x - before[i].x;
      if (std::abs(dx) < 1e-3f) continue;  // at a lane's end, turning
      const glm::vec3 front = car.FindChild("Shell")->transform().right();
      EXPECT_GT(front.x * dx, 0.0f) << car.name() << " faces the way it drives";
      const float flame = car.FindChild("TailFlame")->transform().localPosition.x;
      EXPECT_LT(flame * dx, 0.0f) << car.name() << "'s flame trails";
      sawEachWay[dx > 0.0f] = true;
    }
    for (int rest = 1; rest < 30; ++rest) Frame();
  }
  EXPECT_TRUE(sawEachWay[0] && sawEachWay[1]) << "seen on both lanes";
}

}  // namespace
