/*
 * Follows street garbage from the touch to the payout. When an item enters the cleaner's trigger
 * volume its box collider is switched off, and if its level is within the garbage level it
 * shrinks, spawns effects and pays a second later. The payout adds coins and level progress, plays
 * the coin effect and puts a floating number in the pool of CityObjTools. Later tests cover the
 * per-tile lists of CityGarbageManager and an item's own level effect. Levels, coins and the
 * temporary city speed are global, so each test sets those it depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "city/AnimationEventsUtils.h"
#include "city/CityCleaner.h"
#include "city/CityGarbageItem.h"
#include "city/CityGarbageManager.h"
#include "city/CityObjTools.h"
#include "city/FigureEmoji.h"
#include "core/CoinsController.h"
#include "core/CountdownTimeController.h"
#include "core/PlayerProgress.h"
#include "effects/StoppedEffectRemover.h"
#include "platform/device/Log.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TextMesh.h"
#include "support/CaseName.h"
#include "support/Fresh.h"
#include "support/LogLines.h"
#include "support/TableFiles.h"
#include "tables/DataController.h"

namespace {

using platform::GameObject;
using platform::ParticleEffect;
using platform::Ref;
using platform::Template;
using testing_support::InstallTable;
using testing_support::Row;

// BasePrice by tool level and CitySpeeds by speed level, from level 1.
const std::vector<float> kToolPrices = {1.0f, 2.0f, 3.0f, 12.5f, 20.0f};
// Read by level minus one: speed level 2 gives 0.2.
const std::vector<float> kCitySpeeds = {0.1f, 0.2f, 0.3f};
constexpr int kExperience = 100;  // LvExperience of every player level
constexpr int kPlayerLevels = 36;
constexpr float kFrame = 0.05f;

// Fills the three tables with levels counted from 1, then calls Init. A price or speed added to
// the lists above gets its row here without further changes.
void InstallBalance() {
  std::vector<Row> tools;
  for (std::size_t i = 0; i < kToolPrices.size(); ++i) {
    tools.push_back({static_cast<int>(i + 1), kToolPrices[i], 0.0f});
  }
  std::vector<Row> speeds;
  for (std::size_t i = 0; i < kCitySpeeds.size(); ++i) {
    speeds.push_back({static_cast<int>(i + 1), kCitySpeeds[i], 0.0f});
  }
  std::vector<Row> levels;
  for (int lv = 1; lv <= kPlayerLevels; ++lv) levels.push_back({lv, 10, 30, kExperience});
  InstallTable("LevelUpToolsModel_ToolPrice", tools);
  InstallTable("LevelUpCitySpeedModel_Speed", speeds);
  InstallTable("LevelUpModel_LevelUp", levels);
  DataController::Instance().Init();
}

// The tools level picks the price paid per item, the speed level the pace of pickup effects, and
// the garbage level the highest item that may be picked up. The three are plain ints, so a swapped
// argument compiles unnoticed.
void SetLevels(int tools, int speed, int garbage) {
  PlayerProgress& p = PlayerProgress::Instance();
  p.ToolsLevel(tools);
  p.SpeedLevel(speed);
  p.GarbageLevel(garbage);
}

// A one-shot effect that a pickup spawns, placed and scaled by its template.
Template PickupEffect(const std::string& name) {
  // The offset and the scale are deliberately not the defaults, so a test can see that a spawned
  // effect keeps the first and loses the second. With 0.1 s of emission and 0.1 s of lifetime it
  // is spent well within the second that the test waits.
  return {name, [](GameObject& root) {
            root.transform().localPosition = {0.0f, 1.5f, 0.0f};
            root.transform().localScale = glm::vec3(3.0f);
            auto& effect = root.AddComponent<ParticleEffect>();
            effect.loop = false;
            effect.duration = 0.1f;
            effect.startLifetime = 0.1f;
          }};
}

// The cleaner under a city root, the city tools with their pools, and the
// balance tables; the floating number template is left to the fixtures below.
class CleanerScene : public testing_support::Fresh {
 protected:
  CleanerScene() {
    InstallBalance();
    // The guard covers the rest of the constructor, so the cleaner's volume, the tools and the
    // coin effect are all set up before it is released.
    platform::Scene::Construction build(*scene);
    city = &scene->CreateObject("City");
    auto& toolsObject = scene->CreateObject("CityTools");
    tools = &toolsObject.AddComponent<CityObjTools>();
    tools->CityObj = {Template{"Tile", nullptr}};
    GameObject& cleanerObject = scene->CreateObject("Cleaner", city);
    auto& volume = cleanerObject.AddComponent<platform::BoxCollider>();
    volume.isTrigger = true;
    // Large enough for items at x = -0.5 and 0.5 to touch it together, while one moved to x = 50
    // is clear of it.
    volume.size = glm::vec3(2.0f);
    cleaner = &cleanerObject.AddComponent<CityCleaner>();
    auto& coins = scene->CreateObject("CoinEffect").AddComponent<ParticleEffect>();
    // Silent until a payout plays it; the doubling test checks that it is not playing before the
    // second is up.
    coins.playOnAwake = false;
    coins.loop = false;
    cleaner->CoinParticleSystem = coins;
  }

  // Makes an item that is ready to be touched. At the default position it already lies inside the
  // cleaner's volume, so the next frame counts as the touch.
  GameObject& Item(int level, GarbageType type = GarbageType::garbage_1,
                   glm::vec3 at = glm::vec3(0.0f)) {
    platform::Scene::Construction build(*scene);
    GameObject& item = scene->CreateObject("Item");
    item.tag = "Rubbish";
    item.transform().localPosition = at;
    item.AddComponent<platform::BoxCollider>().size = glm::vec3(0.5f);
    auto& garbage = item.AddComponent<CityGarbageItem>();
    garbage.garbageLv = level;
    garbage.garbageType = type;
    return item;
  }

  // The item must have a BoxCollider, as every object from Item does; the pointer is not checked.
  static bool Touchable(const GameObject& item) {
    return item.GetComponent<platform::BoxCollider>()->enabled();
  }

  // Floating numbers are children of the city, beside the cleaner, hence the check by name. Those
  // already marked for destruction are left out, so a number counts as gone as soon as its removal
  // is requested.
  std::vector<GameObject*> Numbers() const {
    std::vector<GameObject*> found;
    for (GameObject* child : city->children()) {
      if (child->name() == "Number" && !child->destroying()) found.push_back(child);
    }
    return found;
  }

  // The text sits on a child label, not on the number itself, so the number must have at least one
  // child.
  static std::string Text(const GameObject& number) {
    return number.children().front()->GetComponent<platform::TextMesh>()->text;
  }

  float Coins() { return CoinsController::Instance().Coins(); }
  float Progress() { return CoinsController::Instance().TempCoins(); }

  GameObject* city = nullptr;
  CityObjTools* tools = nullptr;
  CityCleaner* cleaner = nullptr;
};

class Garbage : public CleanerScene {
 protected:
  Garbage() {
    // Registered under the path that the payout loads from. It lives in this fixture and not in
    // CleanerScene so that one test can run without it.
    platform::Resources::AddTemplate(
        "CoinsAnim/Number",
        {"Number", [](GameObject& root) {
           root.transform().localPosition = {0.0f, 2.0f, 0.0f};
           root.AddComponent<AnimationEventsUtils>();
           root.scene().CreateObject("Label", &root).AddComponent<platform::TextMesh>();
         }});
  }
};

struct LevelCase {
  int itemLevel;
  int garbageLevel;
  bool pickedUp;
};

std::ostream& operator<<(std::ostream& out, const LevelCase& c) {
  return out << "item level " << c.itemLevel << ", garbage level " << c.garbageLevel;
}

class GarbageLevels : public Garbage, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GarbageLevels, OnlyItemsUpToTheGarbageLevelArePickedUp) {
  const LevelCase c = GetParam();
  SetLevels(1, 1, c.garbageLevel);
  cleaner->GarbageType = {{GarbageType::garbage_1, PickupEffect("Sparkle")}};
  GameObject& item = Item(c.itemLevel);

  Run(1, kFrame);
  EXPECT_FALSE(Touchable(item)) << "every item touched loses its box collider";
  // A pickup effect is created as a child of the cleaner, so the child count tells an accepted
  // item from a refused one.
  EXPECT_EQ(cleaner->gameObject().children().size(), c.pickedUp ? 1u : 0u);
  // Together with the first frame this makes 1.25 s, past the one second that a payout waits.
  RunSeconds(1.2f, kFrame);

  EXPECT_EQ(item.transform().localScale, glm::vec3(c.pickedUp ? 0.0f : 1.0f));
  EXPECT_EQ(Coins(), c.pickedUp ? kToolPrices[0] : 0.0f);
  EXPECT_EQ(Numbers().size(), c.pickedUp ? 1u : 0u);
}

// Equal levels are accepted, as in 5 against 5, and one level too high is refused, as in 6 against
// 5.
INSTANTIATE_TEST_SUITE_P(Cases, GarbageLevels,
                         ::testing::Values(LevelCase{4, 3, false}, LevelCase{5, 5, true},
                                           LevelCase{1, 1, true}, LevelCase{6, 5, false},
                                           LevelCase{20, 20, true}, LevelCase{1, 20, true}),
                         testing_support::PrintedName());

TEST_F(Garbage, ARefusedItemStaysUnpaidAfterTheUpgradeThatAllowsIt) {
  SetLevels(1, 1, 3);
  GameObject& item = Item(4);
  Run(1, kFrame);
  ASSERT_FALSE(Touchable(item));

  PlayerProgress::Instance().GarbageLevel(4);
  // Takes the item out of the volume and back in, to give it a second chance of being touched. Its
  // collider stayed off after the refusal, so the return goes unnoticed even though level 4 is now
  // allowed.
  item.transform().localPosition = {50.0f, 0.0f, 0.0f};
  Run(1, kFrame);
  item.transform().localPosition = glm::vec3(0.0f);
  RunSeconds(2.0f, kFrame);

  EXPECT_EQ(Coins(), 0.0f);
  EXPECT_EQ(item.transform().localScale, glm::vec3(1.0f));
}

struct DoublingCase {
  bool doubleAtPickup;
  bool doubleAtPayout;
  float paid;
};

std::ostream& operator<<(std::ostream& out, const DoublingCase& c) {
  return out << "double income at pickup " << c.doubleAtPickup << ", at payout "
             << c.doubleAtPayout;
}

class PayoutDoubling : public Garbage, public ::testing::WithParamInterface<DoublingCase> {};

TEST_P(PayoutDoubling, DoubleIncomeCountsAsItStandsAtPayoutTime) {
  const DoublingCase c = GetParam();
  // Tools level 4 is worth 12.5, which doubles to 25. Both are exact in binary, so the coins can
  // be compared with EXPECT_EQ.
  SetLevels(4, 1, 5);
  CountdownTimeController::SetOff(c.doubleAtPickup);
  Item(1);
  Run(1, kFrame);
  // Changed between touch and payout, so the two moments can differ. Paying 25 for off then on,
  // and 12.5 for on then off, shows that only the later state counts.
  CountdownTimeController::SetOff(c.doubleAtPayout);

  // The touch frame and these 0.9 s make 0.95 s, just short of the payout; the 0.3 s further down
  // carry it to 1.25 s.
  RunSeconds(0.9f, kFrame);
  EXPECT_EQ(Coins(), 0.0f) << "the payout waits a second";
  EXPECT_TRUE(Numbers().empty());
  EXPECT_FALSE(cleaner->CoinParticleSystem->isPlaying());
  RunSeconds(0.3f, kFrame);

  EXPECT_EQ(Coins(), c.paid);
  EXPECT_EQ(Progress(), c.paid);
  const auto numbers = Numbers();
  ASSERT_EQ(numbers.size(), 1u);
  EXPECT_EQ(Text(*numbers[0]), "+" + CoinsController::GetCoinUnitNumber(c.paid));
  EXPECT_EQ(numbers[0]->transform().localPosition, glm::vec3(0.0f, 2.0f, 0.0f));
  // The pool refers to the very object that hangs under the city, not to a second copy.
  ASSERT_EQ(tools->NumberListPool.size(), 1u);
  EXPECT_EQ(tools->NumberListPool[0], numbers[0]);
  EXPECT_TRUE(cleaner->CoinParticleSystem->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, PayoutDoubling,
                         ::testing::Values(DoublingCase{false, true, 25.0f},
                                           DoublingCase{true, false, 12.5f},
                                           DoublingCase{false, false, 12.5f},
                                           DoublingCase{true, true, 25.0f}),
                         testing_support::PrintedName());

TEST_F(Garbage, EveryPickupPaysOnItsOwnAndItsNumberGoesWhenItsAnimationEnds) {
  SetLevels(2, 1, 5);
  Item(1, GarbageType::garbage_1, {-0.5f, 0.0f, 0.0f});
  Item(2, GarbageType::garbage_1, {0.5f, 0.0f, 0.0f});
  RunSeconds(1.2f, kFrame);
  // Two separate payouts of 2 at tools level 2, so 4 coins in all.
  EXPECT_EQ(Coins(), 2 * kToolPrices[1]);
  ASSERT_EQ(tools->NumberListPool.size(), 2u);

  GameObject* first = tools->NumberListPool[0].get();
  // Called by hand, in place of the event at the end of the number's animation. The frame after it
  // lets the removal finish before the pool is counted.
  first->GetComponent<AnimationEventsUtils>()->DestroyEvents();
  Run(1, kFrame);
  EXPECT_EQ(Numbers().size(), 1u);
  ASSERT_EQ(tools->NumberListPool.size(), 1u);
  // The object behind this pointer is gone or going, so the pointer may only be compared, not
  // followed.
  EXPECT_NE(tools->NumberListPool[0], first);
}

TEST_F(Garbage, PayoutsCloseTogetherShowOneSumAndALaterOneItsOwnNumber) {
  SetLevels(2, 1, 5);
  Item(1, GarbageType::garbage_1, {-0.5f, 0.0f, 0.0f});
  Item(2, GarbageType::garbage_1, {0.5f, 0.0f, 0.0f});
  RunSeconds(1.2f, kFrame);
  ASSERT_EQ(tools->NumberListPool.size(), 2u);
  const GameObject& first = *tools->NumberListPool[0];
  const GameObject& second = *tools->NumberListPool[1];
  // Both payouts fall close together, so the first number shows their sum, 2 + 2 = 4. The second
  // keeps its own 2 as text but has its label switched off, so the player does not see the amount
  // twice.
  EXPECT_EQ(Text(first), "+" + CoinsController::GetCoinUnitNumber(2 * kToolPrices[1]));
  EXPECT_TRUE(first.children().front()->activeSelf());
  EXPECT_EQ(Text(second), "+" + CoinsController::GetCoinUnitNumber(kToolPrices[1]));
  EXPECT_FALSE(second.children().front()->activeSelf()) << "shown on the first";

  // Puts the next payout about 2.2 s after the first two, too late to be merged into their sum.
  RunSeconds(1.0f, kFrame);
  Item(1, GarbageType::garbage_1, {0.0f, 0.0f, 0.0f});
  RunSeconds(1.2f, kFrame);
  // New numbers are added at the end of the pool, so the last entry belongs to the latest payout.
  const GameObject& later = *tools->NumberListPool.back();
  EXPECT_EQ(Text(later), "+" + CoinsController::GetCoinUnitNumber(kToolPrices[1]));
  EXPECT_TRUE(later.children().front()->activeSelf());
}

struct ProgressCase {
  int playerLevel;
  float before;
  float after;
};

std::ostream& operator<<(std::ostream& out, const ProgressCase& c) {
  return out << "player level " << c.playerLevel << ", progress " << c.before;
}

class LevelUpProgress : public Garbage, public ::testing::WithParamInterface<ProgressCase> {};

// The bar is full at 100, the LvExperience of every level here. Fullness is judged before the
// payout is added: 95 is below 100, so the whole 12.5 goes in and gives 107.5, while a bar at 100
// takes nothing. Above level 35 progress stands still, yet the coins are paid all the same.
TEST_P(LevelUpProgress, PayoutsFeedTheBarUntilItIsFullOrThePlayerIsAboveTheCap) {
  const ProgressCase c = GetParam();
  SetLevels(4, 1, 5);
  PlayerProgress::Instance().PlayerLevel(c.playerLevel);
  CoinsController::Instance().TempCoins(c.before);
  Item(1);
  RunSeconds(1.2f, kFrame);
  EXPECT_EQ(Coins(), 12.5f) << "coins are paid in every case";
  EXPECT_EQ(Progress(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelUpProgress,
    ::testing::Values(ProgressCase{1, 100.0f, 100.0f},  // full: no more progress
                      ProgressCase{1, 95.0f, 107.5f},   // one payout may overfill the bar
                      ProgressCase{35, 50.0f, 62.5f},   // the cap level itself still fills
                      ProgressCase{36, 50.0f, 50.0f}),
    testing_support::PrintedName());

TEST_F(Garbage, EveryEffectEntryOfTheTypeSpawnsAtTheCitySpeedAndGoesWhenSpent) {
  SetLevels(1, 2, 5);
  CityObjTools::SetTempCitySpeed(0.5f);
  // Two entries share the touched type with another type between them, so the search must go on
  // past the first match and skip the one that differs.
  cleaner->GarbageType = {{GarbageType::garbage_2, PickupEffect("Dust")},
                          {GarbageType::garbage_3, PickupEffect("Smoke")},
                          {GarbageType::garbage_2, PickupEffect("Sparkle")}};
  platform::Log::Clear();
  Item(1, GarbageType::garbage_2);
  Run(1, kFrame);

  const auto& effects = cleaner->gameObject().children();
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0]->name(), "Dust");
  EXPECT_EQ(effects[1]->name(), "Sparkle");
  // Copied into Refs because the effects will be removed: the child list shrinks, whereas a Ref
  // can still be tested and turns false once its object is gone.
  std::vector<Ref<GameObject>> spawned(effects.begin(), effects.end());
  for (const auto& effect : spawned) {
    EXPECT_EQ(effect->transform().localPosition, glm::vec3(0.0f, 1.5f, 0.0f));
    // The template asked for a scale of 3; the cleaner sets it back to 1 and keeps the offset.
    EXPECT_EQ(effect->transform().localScale, glm::vec3(1.0f));
    // Speed level 2 gives 0.2, plus a base of 1 and the temporary 0.5, so 1.7. The comparison
    // allows for rounding, as 0.2 is not exact in binary.
    EXPECT_FLOAT_EQ(effect->GetComponent<ParticleEffect>()->simulationSpeed, 0.2f + 1.0f + 0.5f);
  }
  // One line for each matching entry, hence two for a single item.
  EXPECT_EQ(testing_support::LinesReading("garbage_2"), 2);

  RunSeconds(1.0f, kFrame);
  for (const auto& effect : spawned) EXPECT_FALSE(effect) << "spent effects are removed";
}

TEST_F(Garbage, ATypeWithoutEffectEntryIsStillPaid) {
  SetLevels(3, 1, 5);
  cleaner->GarbageType = {{GarbageType::garbage_2, PickupEffect("Dust")}};
  Item(1, GarbageType::garbage_7);
  RunSeconds(1.2f, kFrame);
  EXPECT_TRUE(cleaner->gameObject().children().empty());
  // Payment does not depend on finding an effect: tools level 3 still pays 3.
  EXPECT_EQ(Coins(), kToolPrices[2]);
}

TEST_F(Garbage, AFigureTaggedPlayerReactsWithItsEmoji) {
  // Garbage level 3 is below the maximum, so the figure shows the second picture, "more".
  SetLevels(1, 1, 3);
  tools->emoji = {"top", "more"};
  // Declared outside the block because it is read after the block has closed and the frame has
  // run.
  ParticleEffect* emoji = nullptr;
  {
    platform::Scene::Construction build(*scene);
    GameObject& figure = scene->CreateObject("Figure");
    figure.tag = "Player";
    figure.AddComponent<platform::BoxCollider>();
    auto& reaction = figure.AddComponent<FigureEmoji>();
    emoji = &scene->CreateObject("Emoji", &figure).AddComponent<ParticleEffect>();
    emoji->playOnAwake = false;
    reaction.ps = *emoji;
    reaction.systemRenderer = *emoji;
  }
  Run(1, kFrame);
  EXPECT_TRUE(emoji->isPlaying());
  EXPECT_EQ(emoji->picture, "more");
}

using NoNumber = CleanerScene;

// Uses the base fixture, which registers no number template. The payout must report the failed
// load as an error that names the path, add nothing to the pool and still pay the price of 2.
TEST_F(NoNumber, AMissingNumberTemplateIsReportedAndThePayoutStillHappens) {
  SetLevels(2, 1, 5);
  platform::Log::Clear();
  Item(1);
  RunSeconds(1.2f, kFrame);
  EXPECT_EQ(Coins(), kToolPrices[1]);
  EXPECT_TRUE(tools->NumberListPool.empty());
  const auto& lines = platform::Log::Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const platform::LogLine& l) {
    return l.level == platform::LogLevel::Error &&
           l.text.find("CoinsAnim/Number") != std::string::npos;
  }));
}

// A tile whose items have the given levels, named "lv" + level.
GameObject& Tile(platform::Scene& scene, const std::string& name, std::vector<int> levels) {
  // The builder captures the levels by value, so it owns its list however long it is kept. A level
  // may be repeated, which gives several children of the same name.
  return scene.Instantiate({name, [levels](GameObject& root) {
                              root.AddComponent<CityGarbageManager>();
                              for (int level : levels) {
                                GameObject& item =
                                    root.scene().CreateObject("lv" + std::to_string(level), &root);
                                item.AddComponent<CityGarbageItem>().garbageLv = level;
                              }
                            }});
}

// Plain pointers in list order, so comparing two results checks that they hold the same objects in
// the same order, not merely equal levels.
std::vector<CityGarbageItem*> Listed(const GameObject& tile) {
  std::vector<CityGarbageItem*> listed;
  for (const auto& item : tile.GetComponent<CityGarbageManager>()->cityGarbageItems) {
    listed.push_back(item.get());
  }
  return listed;
}

// Builds the expected list from the tile's children, in child order. Each active child must carry
// a CityGarbageItem, as the pointer is used unchecked.
std::vector<CityGarbageItem*> ItemsOfLevel(const GameObject& tile, int level) {
  std::vector<CityGarbageItem*> found;
  for (GameObject* child : tile.children()) {
    auto* item = child->GetComponent<CityGarbageItem>();
    if (child->activeInHierarchy() && item->garbageLv == level) found.push_back(item);
  }
  return found;
}

TEST_F(Garbage, AfterAGarbagePurchaseEveryTileListsTheActiveItemsOfTheNextLevel) {
  SetLevels(1, 1, 2);
  GameObject& older = Tile(*scene, "Older", {3, 4, 5, 4});
  GameObject& newer = Tile(*scene, "Newer", {4, 2, 3});
  // At garbage level 2 the next level is 3. The older tile lists only its own item, so the arrival
  // of the newer tile did not rebuild its list.
  EXPECT_EQ(Listed(older), ItemsOfLevel(older, 3)) << "built when its tile became active";

  newer.FindChild("lv4")->SetActive(false);
  PlayerProgress::Instance().GarbageLevel(3);
  // Every manager is refiltered after the level has changed; a list built earlier would still hold
  // items of level 3.
  for (GameObject* tile : {&older, &newer}) tile->GetComponent<CityGarbageManager>()->Filtrate();

  const auto expected = ItemsOfLevel(older, 4);
  // Guards the comparisons below, which would also pass if all the lists were empty. The older
  // tile has two items of level 4, and the newer tile's only one is switched off.
  ASSERT_EQ(expected.size(), 2u);
  EXPECT_EQ(Listed(older), expected);
  EXPECT_EQ(Listed(newer), expected) << "lists span every tile, switched-off items excluded";
}

TEST_F(Garbage, TheLevelEffectIsTheFirstChildsEffectWhenItHasOne) {
  GameObject& glowing = scene->Instantiate(
      {"Glowing", [](GameObject& root) {
         auto& glow = root.scene().CreateObject("Glow", &root).AddComponent<ParticleEffect>();
         // Without this the glow could start by itself and hide a call that does nothing.
         glow.playOnAwake = false;
         root.AddComponent<CityGarbageItem>();
       }});
  GameObject& plain = scene->Instantiate({"Plain", [](GameObject& root) {
                                            root.scene().CreateObject("Bag", &root);
                                            root.AddComponent<CityGarbageItem>();
                                          }});
  glowing.GetComponent<CityGarbageItem>()->OnPlayLvParticleSystem();
  // The first child has no effect here, so the call has nothing to play and the item's
  // particleSystem stays empty.
  plain.GetComponent<CityGarbageItem>()->OnPlayLvParticleSystem();
  EXPECT_TRUE(glowing.children()[0]->GetComponent<ParticleEffect>()->isPlaying());
  EXPECT_FALSE(plain.GetComponent<CityGarbageItem>()->particleSystem);
}

}  // namespace
