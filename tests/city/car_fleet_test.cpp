/*
 * Plays out the traffic that PlayerManager runs: a queue of pedestrians that grows by itself, a
 * convoy of cars that grows as pedestrians reach the end, speed-ups with flames, and the coins an
 * EndPoint pays. The Fleet fixture installs simple balance tables and builds a world from small
 * templates; tests set levels in PlayerProgress, create the manager and advance the scene in 0.01
 * s steps. The garbage level governs both sizes, 21 minus the level for the queue and the level
 * itself for the convoy. ObstacleAvoidance is the shared boost token: true while free, false while
 * a car holds it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "city/Car.h"
#include "city/EndPoint.h"
#include "city/Player.h"
#include "city/PlayerManager.h"
#include "core/CoinsController.h"
#include "core/CountdownTimeController.h"
#include "core/PlayerProgress.h"
#include "core/SceneTags.h"
#include "platform/device/Log.h"
#include "platform/fx/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/PathAnimation.h"
#include "support/CaseName.h"
#include "support/Fresh.h"
#include "support/TableFiles.h"
#include "tables/DataController.h"

namespace {

using platform::Animator;
using platform::GameObject;
using platform::PathAnimation;
using platform::Ref;
using platform::Template;
using testing_support::InstallTable;
using testing_support::Row;

constexpr int kCarLayer = 9;
// Small against the delays under test, so checks placed 0.02 s before and after an event fall
// clearly on either side of it.
constexpr float kStep = 0.01f;

// C(S) = CitySpeeds of speed level S; BasePrice of tools row L.
float CitySpeed(int level) {
  // Multiples of 0.25 are exact in a float and differ for each level, so a time scale reveals the
  // level it came from: 0.75 is level 3.
  return 0.25f * static_cast<float>(level);
}
float ToolPrice(int level) {
  return 10.0f * static_cast<float>(level);
}

void InstallBalance() {
  std::vector<Row> speeds;
  std::vector<Row> tools;
  // Covers levels 1 to 20, the range the game can reach, so lookups at any level a test sets find
  // a row.
  for (int lv = 1; lv <= 20; ++lv) {
    speeds.push_back({lv, CitySpeed(lv), 0.0f});
    tools.push_back({lv, ToolPrice(lv), 0.0f});
  }
  InstallTable("LevelUpCitySpeedModel_Speed", speeds);
  InstallTable("LevelUpToolsModel_ToolPrice", tools);
  // Has to follow both InstallTable calls, so that the controller loads the rows just installed.
  DataController::Instance().Init();
}

Template Pedestrian() {
  return {"Walker", [](GameObject& root) {
            auto& animator = root.AddComponent<Animator>();
            for (const char* state : {"walk", "walk_1", "idle"})
              animator.AddState(state, 1.0f, true);
            auto& route = root.AddComponent<PathAnimation>();
            route.waypoints = {{0.0f, 0.0f, 100.0f}};
            // A thousand seconds for the route, while no test runs for more than a few, so
            // pedestrians never finish it by themselves and arrive only when a test makes them.
            route.duration = 1000.0f;
            root.AddComponent<platform::SphereCollider>().radius = 0.1f;
            root.AddComponent<Player>().animator = animator;
          }};
}

// A car on the car layer that looks for neighbours on `searchMask`.
Template CarTemplate(int searchMask) {
  return {"Car", [searchMask](GameObject& root) {
            root.tag = "Car";
            root.layer = kCarLayer;
            root.AddComponent<PathAnimation>();
            root.AddComponent<platform::BoxCollider>();
            // The order counts: FlameOn finds the flames by child index, 0 for Flame, which white
            // lights, and 1 for Flame1, which yellow lights. Both start switched off.
            for (const char* flame : {"Flame", "Flame1"}) {
              root.scene().CreateObject(flame, &root).SetActive(false);
            }
            root.AddComponent<Car>()._layerMask = searchMask;
          }};
}

class Fleet : public testing_support::Fresh {
 protected:
  // The Fresh base is constructed before this runs, so the tables are installed into its new
  // state.
  Fleet() { InstallBalance(); }

  // The world root carries the manager; spawns go under its child "Crowd".
  PlayerManager& Manager(int searchMask = 0) {
    // Lives until the function returns, so the manager's fields are filled in while the
    // construction is still open.
    platform::Scene::Construction build(*scene);
    // A second call builds another world and leaves this pointer at the newer one; the first world
    // stays in the scene.
    world = &scene->CreateObject("World");
    GameObject& crowd = scene->CreateObject("Crowd", world);
    auto& made = world->AddComponent<PlayerManager>();
    made.root = crowd;
    made.Player = {Pedestrian()};
    made.Cars = {CarTemplate(searchMask)};
    return made;
  }

  GameObject& Marker(const std::string& tag, glm::vec3 at, bool trigger) {
    GameObject& marker = scene->CreateObject(tag);
    marker.tag = tag;
    // On the car layer, so a car whose mask is 1 << kCarLayer notices the marker, while a car with
    // mask 0 does not.
    marker.layer = kCarLayer;
    marker.transform().localPosition = at;
    marker.AddComponent<platform::BoxCollider>().isTrigger = trigger;
    return marker;
  }

  // Stops at the first step that reaches the time, so it may overshoot by up to one step. The time
  // is absolute; tests add it to Time::time() for a delay.
  void RunUntil(double time) {
    while (platform::Time::time() < time) scene->Step(kStep);
  }

  // Calls the trigger handler directly, so an arrival happens at once, without moving anyone or
  // stepping the physics.
  static void Arrive(GameObject& pedestrian, GameObject& marker) {
    pedestrian.GetComponent<Player>()->OnTriggerEnter(
        *marker.GetComponent<platform::BoxCollider>());
  }

  // Reads the speed at which the car follows its path: the route speed from the table, plus 2 when
  // fully boosted.
  static float TimeScale(const Ref<GameObject>& object) {
    return object->GetComponent<PathAnimation>()->timeScale();
  }
  static bool FlameOn(const Ref<GameObject>& car, std::size_t which) {
    return car->children()[which]->activeSelf();
  }
  static std::string State(const Ref<GameObject>& pedestrian) {
    return pedestrian->GetComponent<Player>()->animator->currentState();
  }
  // Asks for both movement and a walking animation, so a pedestrian that slides along while idle,
  // or walks on the spot, counts as neither walking nor halted.
  static bool Walking(const Ref<GameObject>& pedestrian) {
    const std::string state = State(pedestrian);
    return pedestrian->GetComponent<PathAnimation>()->isPlaying() &&
           (state == "walk" || state == "walk_1");
  }
  static bool Halted(const Ref<GameObject>& pedestrian) {
    return !pedestrian->GetComponent<PathAnimation>()->isPlaying() && State(pedestrian) == "idle";
  }

  GameObject* world = nullptr;
};

class QueueLength : public Fleet, public ::testing::WithParamInterface<int> {};

TEST_P(QueueLength, GrowsOneEveryThirtyFiveHundredthsToTwentyOneLessTheGarbageLevel) {
  const int garbage = GetParam();
  // Garbage levels 1, 5 and 20 give queues of 20, 16 and 1.
  const int full = 21 - garbage;
  PlayerProgress::Instance().GarbageLevel(garbage);
  PlayerManager& manager = Manager();
  scene->Step(kStep);
  // Measured after the first step, since the line-up delays count from when the manager starts
  // running.
  const double start = platform::Time::time();

  for (int k = 0; k < 3; ++k) {
    // Line-ups fall at 0.20, 0.55 and 0.90 s after the start. With garbage level 20 the queue is
    // full after the first, and min keeps the expected size at 1.
    const double due = start + 0.2 + 0.35 * k;
    RunUntil(due - 0.02);
    EXPECT_EQ(manager.PlayerListPool.size(), static_cast<std::size_t>(std::min(k, full)));
    RunUntil(due + 0.02);
    EXPECT_EQ(manager.PlayerListPool.size(), static_cast<std::size_t>(std::min(k + 1, full)));
  }
  // At 8.95 s even the longest queue is complete, as its 20th pedestrian is due at 0.2 + 0.35 x 19
  // = 6.85 s.
  RunUntil(start + 0.2 + 0.35 * 25);
  ASSERT_EQ(manager.PlayerListPool.size(), static_cast<std::size_t>(full));
  EXPECT_FALSE(manager.IsInvoking("LineUps")) << "a full queue stops growing for good";
  for (int i = 0; i < full; ++i) {
    const Ref<GameObject>& pedestrian = manager.PlayerListPool[static_cast<std::size_t>(i)];
    EXPECT_EQ(pedestrian->name(), std::to_string(i + 1));
    EXPECT_EQ(pedestrian->parent(), manager.root.get());
    EXPECT_TRUE(Walking(pedestrian));
    const float pace = pedestrian->GetComponent<Player>()->animator->speed;
    EXPECT_GE(pace, 1.0f);
    EXPECT_LE(pace, 2.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(GarbageLevels, QueueLength, ::testing::Values(1, 5, 20),
                         testing_support::PrintedName());

TEST_F(Fleet, EveryArrivalAddsACarUntilTheConvoyMatchesTheGarbageLevel) {
  auto& progression = PlayerProgress::Instance();
  progression.GarbageLevel(3);
  progression.SpeedLevel(3);
  PlayerManager& manager = Manager();
  // Garbage level 3 gives a queue of 18, and the last one joins at about 6.15 s, so it is full by
  // now.
  RunUntil(10.0);
  ASSERT_EQ(manager.PlayerListPool.size(), 18u);
  // Placed off to the side at x = 50, because the pedestrians walk along z; only the one moved
  // there touches it.
  GameObject& end = Marker("PlayerEnd", {50.0f, 0.0f, 0.0f}, true);

  // The first one walks into the end marker.
  const Ref<GameObject> first = manager.PlayerListPool.front();
  first->transform().localPosition = end.transform().position();
  scene->Step(kStep);
  EXPECT_FALSE(first) << "an arrived pedestrian is removed";
  ASSERT_EQ(manager.PlayerListPool.size(), 17u);
  ASSERT_EQ(manager.CarsListPool.size(), 1u);
  // Cars carry on the numbering of the pedestrians: after 18 of them the first car is 19.
  EXPECT_EQ(manager.CarsListPool[0]->name(), "19");
  EXPECT_EQ(manager.CarsListPool[0]->parent(), manager.root.get());
  EXPECT_FLOAT_EQ(TimeScale(manager.CarsListPool[0]), CitySpeed(3));
  for (const auto& pedestrian : manager.PlayerListPool) EXPECT_TRUE(Halted(pedestrian));

  // A speed purchase reaches every car when the next one joins.
  progression.SpeedLevel(4);
  // Each call takes a new front, because an arrival leaves the pool at once. Three pedestrians go,
  // 17 to 14, but only two cars join, since the convoy is full at garbage level 3.
  for (int i = 0; i < 3; ++i) Arrive(*manager.PlayerListPool.front(), end);
  scene->Step(kStep);
  EXPECT_EQ(manager.PlayerListPool.size(), 14u);
  ASSERT_EQ(manager.CarsListPool.size(), 3u);
  EXPECT_EQ(manager.CarsListPool[1]->name(), "20");
  EXPECT_EQ(manager.CarsListPool[2]->name(), "21");
  // Includes the first car, which joined at level 3 with 0.75 and must now run at 1.0.
  for (const auto& car : manager.CarsListPool) EXPECT_FLOAT_EQ(TimeScale(car), CitySpeed(4));
}

TEST_F(Fleet, AHaltedQueueResumesWithinASecond) {
  PlayerProgress::Instance().GarbageLevel(18);
  PlayerManager& manager = Manager();
  RunUntil(3.0);
  ASSERT_EQ(manager.PlayerListPool.size(), 3u);
  manager.PlayerTweenPlay();
  manager.PlayerTweenPause();
  manager.PlayerTweenPause();  // replaces the first, still waiting
  const double asked = platform::Time::time();

  // Pausing halts the queue only for a while: it still stands at 0.08 s and has to be walking
  // again by 1.02 s without another call.
  RunUntil(asked + 0.08);
  for (const auto& pedestrian : manager.PlayerListPool) EXPECT_TRUE(Halted(pedestrian));
  RunUntil(asked + 1.02);
  for (const auto& pedestrian : manager.PlayerListPool) EXPECT_TRUE(Walking(pedestrian));
}

TEST_F(Fleet, TheDoorFlagIsClearedOnlyWhileTheQueueGrows) {
  PlayerProgress::Instance().GarbageLevel(18);
  PlayerManager& manager = Manager();
  GameObject& door = Marker("PlayerDoorEnd", {50.0f, 0.0f, 0.0f}, true);
  RunUntil(0.3);
  ASSERT_EQ(manager.PlayerListPool.size(), 1u);
  Arrive(*manager.PlayerListPool.front(), door);
  EXPECT_TRUE(manager.IsPlayerDoorEnd);
  // The second line-up is due at about 0.55 s, so by 0.65 s it has run and reset the flag.
  RunUntil(0.3 + 0.35);
  EXPECT_FALSE(manager.IsPlayerDoorEnd) << "the next line-up step clears it";

  // Three pedestrians fill the queue at garbage level 18, so by 3 s the line-ups have ended and no
  // later one can clear the flag.
  RunUntil(3.0);
  ASSERT_FALSE(manager.IsInvoking("LineUps"));
  manager.InstantCars();
  Arrive(*manager.PlayerListPool.back(), door);
  RunUntil(5.0);
  EXPECT_TRUE(manager.IsPlayerDoorEnd);
  manager.DOPause();
  // While the flag is up, DOPlay sets the cars going again but leaves the pedestrians standing.
  manager.DOPlay();
  for (const auto& pedestrian : manager.PlayerListPool) EXPECT_TRUE(Halted(pedestrian));
  EXPECT_TRUE(manager.CarsListPool[0]->GetComponent<PathAnimation>()->isPlaying());
}

TEST_F(Fleet, InitDetectionStartsTheConvoyOnlyFromNothing) {
  auto& progression = PlayerProgress::Instance();
  progression.GarbageLevel(3);
  PlayerManager& manager = Manager();
  manager.InitDetection();
  // The convoy's calls fall at 0.2, 0.8 and 1.4 s, and each is checked just before and just after.
  // The check at 3.0 s shows that a third car ends the repetition.
  for (const auto& [time, cars] : std::vector<std::pair<double, std::size_t>>{
           {0.18, 0}, {0.22, 1}, {0.78, 1}, {0.82, 2}, {1.38, 2}, {1.42, 3}, {3.0, 3}}) {
    RunUntil(time);
    EXPECT_EQ(manager.CarsListPool.size(), cars) << "at " << time << " s";
  }
  EXPECT_FALSE(manager.IsInvoking("InstantCars"));

  // Another world, whose queue has begun: nothing happens.
  PlayerManager& busy = Manager();
  // The first line-up comes after 0.2 s, so by 0.3 s this world has a pedestrian and its queue is
  // no longer empty.
  RunUntil(platform::Time::time() + 0.3);
  ASSERT_FALSE(busy.PlayerListPool.empty());
  busy.InitDetection();
  EXPECT_TRUE(busy.CarsListPool.empty());
  EXPECT_FALSE(busy.IsInvoking("InstantCars"));
}

// The level read is the shown world's: a world left while its convoy filled
// keeps its repeating call and must stop at a lower level, not grow forever.
TEST_F(Fleet, AConvoyPastTheGarbageLevelStopsGrowing) {
  auto& progression = PlayerProgress::Instance();
  progression.GarbageLevel(3);
  PlayerManager& manager = Manager();
  manager.InitDetection();
  // Two cars have joined, at 0.2 and 0.8 s, and the next call is due at 1.4 s.
  RunUntil(0.9);
  ASSERT_EQ(manager.CarsListPool.size(), 2u);
  // The convoy is now larger than its limit, 2 against 1. A stop condition that tested only for
  // equality would miss this and keep adding cars.
  progression.GarbageLevel(1);
  RunUntil(3.0);
  EXPECT_EQ(manager.CarsListPool.size(), 2u);
  EXPECT_FALSE(manager.IsInvoking("InstantCars"));
  // An arrival must respect the limit as well, not just the repeating call.
  Arrive(*manager.PlayerListPool.at(0), Marker(SceneTags::kPlayerEnd, {}, true));
  EXPECT_EQ(manager.CarsListPool.size(), 2u);
}

TEST_F(Fleet, InitDetectionAtGarbageLevelOneAddsTheOnlyCarAtOnce) {
  PlayerManager& manager = Manager();
  manager.InitDetection();
  EXPECT_EQ(manager.CarsListPool.size(), 1u);
  EXPECT_FALSE(manager.IsInvoking("InstantCars"));
}

TEST_F(Fleet, ConvoySpeedUpShowsTheFlameOfItsColour) {
  auto& progression = PlayerProgress::Instance();
  progression.GarbageLevel(2);
  progression.SpeedLevel(2);
  // The default mask of 0 keeps the cars from noticing each other, so the only speed-up is the one
  // the test asks for.
  PlayerManager& manager = Manager();
  manager.InstantCars();
  manager.InstantCars();
  scene->Step(kStep);

  manager.AllCarsSpeedOpen(fireworksType::white);
  // Allows the ramp to finish before the speed is compared: 0.5 at level 2 plus 2 gives 2.5.
  RunUntil(platform::Time::time() + 0.55);
  for (const auto& car : manager.CarsListPool) {
    EXPECT_FLOAT_EQ(TimeScale(car), CitySpeed(2) + 2.0f);
    EXPECT_TRUE(FlameOn(car, 0));
    EXPECT_FALSE(FlameOn(car, 1));
  }
  // Changing the colour takes effect without a step: the white flame goes out in the same call
  // that lights the yellow one.
  manager.AllCarsSpeedOpen(fireworksType::yellow);
  for (const auto& car : manager.CarsListPool) {
    EXPECT_FALSE(FlameOn(car, 0));
    EXPECT_TRUE(FlameOn(car, 1));
  }
  manager.AllCarsSpeedClose();
  RunUntil(platform::Time::time() + 0.55);
  for (const auto& car : manager.CarsListPool) {
    EXPECT_FLOAT_EQ(TimeScale(car), CitySpeed(2));
    EXPECT_FALSE(FlameOn(car, 0));
    EXPECT_FALSE(FlameOn(car, 1));
  }
}

TEST_F(Fleet, OnlyOneCarAtATimeHoldsTheBoostToken) {
  auto& progression = PlayerProgress::Instance();
  progression.GarbageLevel(2);
  progression.SpeedLevel(3);
  PlayerManager& manager = Manager(1 << kCarLayer);
  manager.InstantCars();
  manager.InstantCars();  // both at the same spot: each sees the other
  scene->Step(kStep);

  const Ref<GameObject> first = manager.CarsListPool[0];
  const Ref<GameObject> second = manager.CarsListPool[1];
  // False means that the token is taken. Both cars see a neighbour, but only the first to claim it
  // lights a flame and speeds up.
  EXPECT_FALSE(manager.ObstacleAvoidance);
  EXPECT_TRUE(FlameOn(first, 0));
  EXPECT_FALSE(FlameOn(second, 0));
  RunUntil(platform::Time::time() + 0.32);
  EXPECT_FLOAT_EQ(TimeScale(first), CitySpeed(3) + 2.0f);
  EXPECT_FLOAT_EQ(TimeScale(second), CitySpeed(3));
}

TEST_F(Fleet, ASpeedUpRampsUpHoldsAndRampsBackFreeingTheToken) {
  PlayerProgress::Instance().SpeedLevel(4);
  PlayerManager& manager = Manager(1 << kCarLayer);
  manager.InstantCars();
  GameObject& obstacle = Marker("Obstacle", glm::vec3(0.0f), false);
  scene->Step(kStep);
  const double began = platform::Time::time();
  // Switched off once the car has reacted; otherwise the car would claim the token again as soon
  // as it gave it back.
  obstacle.SetActive(false);
  const Ref<GameObject> car = manager.CarsListPool[0];
  ASSERT_FALSE(manager.ObstacleAvoidance);

  // By 0.32 s the car has reached 1.0 + 2.0 and still holds the token. By 0.42 s token and flame
  // are gone, though the speed only gets back to 1.0 by 0.75 s.
  RunUntil(began + 0.32);
  EXPECT_FLOAT_EQ(TimeScale(car), CitySpeed(4) + 2.0f);
  EXPECT_FALSE(manager.ObstacleAvoidance);
  EXPECT_TRUE(FlameOn(car, 0));
  RunUntil(began + 0.42);
  EXPECT_TRUE(manager.ObstacleAvoidance);
  EXPECT_FALSE(FlameOn(car, 0));
  RunUntil(began + 0.75);
  EXPECT_FLOAT_EQ(TimeScale(car), CitySpeed(4));
}

TEST_F(Fleet, ACarWithoutItsTwoFlamesIsReportedAndStillDrives) {
  PlayerManager& manager = Manager(1 << kCarLayer);
  // Replaces the template after the manager is built, which works because no car has been made
  // yet.
  manager.Cars = {{"Bare", [](GameObject& root) {
                     root.layer = kCarLayer;
                     root.AddComponent<PathAnimation>();
                     root.AddComponent<platform::BoxCollider>();
                     root.AddComponent<Car>()._layerMask = 1 << kCarLayer;
                   }}};
  // Emptied first, so the last line can only come from making this car.
  platform::Log::Clear();
  manager.InstantCars();
  const auto& lines = platform::Log::Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().level, platform::LogLevel::Error);
  EXPECT_NE(lines.back().text.find("Car Bare"), std::string::npos) << lines.back().text;

  GameObject& obstacle = Marker("Obstacle", glm::vec3(0.0f), false);
  // Asks for a flame that this car does not have; the call must cope with that and leave the car
  // able to speed up.
  manager.AllCarsSpeedOpen(fireworksType::yellow);
  scene->Step(kStep);
  EXPECT_FALSE(manager.ObstacleAvoidance);
  obstacle.SetActive(false);
  RunUntil(platform::Time::time() + 1.0);
  EXPECT_TRUE(manager.ObstacleAvoidance) << "its speed-ups come and go as usual";
}

enum class Goes { Destroyed, WorldSwitchedOff };

// gtest prints parameters through this operator, found because it sits in the same namespace as
// the enum; without it a failure would not name the case in words.
std::ostream& operator<<(std::ostream& out, Goes how) {
  return out << (how == Goes::Destroyed ? "destroyed" : "world switched off");
}

class TokenReturn : public Fleet, public ::testing::WithParamInterface<Goes> {};

TEST_P(TokenReturn, ACarThatGoesWhileSpedUpGivesTheTokenBack) {
  PlayerProgress::Instance().SpeedLevel(2);
  PlayerManager& manager = Manager(1 << kCarLayer);
  manager.InstantCars();
  // Stays active for the whole test, so the car has a reason to speed up again when the world
  // returns.
  Marker("Obstacle", glm::vec3(0.0f), false);
  scene->Step(kStep);
  const Ref<GameObject> car = manager.CarsListPool[0];
  ASSERT_FALSE(manager.ObstacleAvoidance);

  if (GetParam() == Goes::Destroyed) {
    scene->Destroy(*car);
    scene->Step(kStep);
    EXPECT_TRUE(manager.ObstacleAvoidance);
    // The car no longer exists here, and the checks below would reach it through an empty Ref.
    return;
  }
  world->SetActive(false);
  // The car is switched off along with its world, so the reset cannot depend on its own updates to
  // ramp the speed down.
  RunUntil(platform::Time::time() + 1.0);
  EXPECT_TRUE(manager.ObstacleAvoidance);
  EXPECT_FLOAT_EQ(TimeScale(car), CitySpeed(2)) << "it comes back at the route speed";
  EXPECT_FALSE(FlameOn(car, 0));

  world->SetActive(true);
  scene->Step(kStep);
  EXPECT_FALSE(manager.ObstacleAvoidance) << "speed-ups go on once the world is back";
  EXPECT_TRUE(FlameOn(car, 0));
}

INSTANTIATE_TEST_SUITE_P(Ways, TokenReturn,
                         ::testing::Values(Goes::Destroyed, Goes::WorldSwitchedOff),
                         testing_support::PrintedName());

struct BonusCase {
  const char* tag;
  bool doubleIncome;
  float paid;
};

std::ostream& operator<<(std::ostream& out, const BonusCase& c) {
  return out << "tag " << c.tag << ", double income " << c.doubleIncome;
}

class EndPointBonus : public Fleet, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(EndPointBonus, PaysTheToolsRowOfTheSpeedLevelIgnoringTheProgressCap) {
  const BonusCase c = GetParam();
  auto& progression = PlayerProgress::Instance();
  // Speed level 2 and tools level 7 are kept different on purpose to tell the rows apart: the
  // tools row of level 2 pays 20, doubled 40, whereas level 7 would pay 70.
  progression.SpeedLevel(2);
  progression.ToolsLevel(7);
  // Despite its name, passing true is what doubles the bonus.
  CountdownTimeController::SetOff(c.doubleIncome);
  CoinsController& wallet = CoinsController::Instance();
  wallet.Coins(5.0f);
  wallet.TempCoins(1.0e6f);  // far beyond any full bar

  // End marker and visitor both stand at the origin, so they touch in the first step and the bonus
  // is paid there.
  Marker("End", glm::vec3(0.0f), false).AddComponent<EndPoint>();
  GameObject& visitor = scene->CreateObject("Visitor");
  visitor.tag = c.tag;
  visitor.AddComponent<platform::BoxCollider>();
  visitor.AddComponent<platform::Rigidbody>().isKinematic = true;
  scene->Step(kStep);

  EXPECT_EQ(wallet.Coins(), 5.0f + c.paid);
  // Exact comparison works here, because a float represents whole numbers of this size without
  // rounding. An untagged visitor must leave both amounts as they were.
  EXPECT_EQ(wallet.TempCoins(), 1.0e6f + c.paid);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndPointBonus,
                         ::testing::Values(BonusCase{"Car", false, 20.0f},
                                           BonusCase{"Car", true, 40.0f},
                                           BonusCase{"Untagged", true, 0.0f}),
                         testing_support::PrintedName());

}  // namespace
