/*
 * Holds the built world content against the layout constants, the data tables and the saved prefs:
 * tile templates, world roots, crew, decorations and looks. The template tests work on one tile
 * under an inactive holder; the scene tests build a whole game, run frames and read the objects
 * back. Prefs are stored before the world that reads them is built. The income tests tell bus
 * payments from garbage payouts either by counting the payout numbers or through the income tally,
 * and some tests switch worlds midway to see what is built, shown and paid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "city/CityGarbageItem.h"
#include "city/CityGarbageManager.h"
#include "city/CityItemsTips.h"
#include "city/CityObjTools.h"
#include "city/CityOrnamentsIncome.h"
#include "city/CityOrnamentsManager.h"
#include "city/CityScroller.h"
#include "city/CityTile.h"
#include "city/CityTimeCountDown.h"
#include "city/Magnetic.h"
#include "content/CityLayout.h"
#include "content/CrewContent.h"
#include "content/GameSceneFixture.h"
#include "content/GarbageContent.h"
#include "content/SweptItems.h"
#include "content/TileTemplates.h"
#include "content/WorldLooks.h"
#include "core/CoinsController.h"
#include "core/IncomeTally.h"
#include "core/StoreKeys.h"
#include "platform/device/Log.h"
#include "platform/fx/Look.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/TextMesh.h"
#include "services/ScenesController.h"
#include "services/ScenesManager.h"
#include "support/CaseName.h"
#include "support/Fresh.h"
#include "tables/DataController.h"

namespace {

using content_testing::GameSceneTest;
using platform::GameObject;
using platform::PlayerPrefs;
namespace layout = content::layout;

// --- Tile templates ---------------------------------------------------------

struct TileCase {
  std::size_t world;  // index into WorldLooks()
  std::size_t variant;
};

// Prints one-based numbers, so world 0 with variant 2 reads "World_1 tile 3".
std::ostream& operator<<(std::ostream& out, const TileCase& c) {
  return out << "World_" << c.world + 1 << " tile " << c.variant + 1;
}

// Called when the suite is set up, before any test runs, so it uses only constants: the 4 worlds
// are written out here, and another test pins the number of looks to the same 4.
std::vector<TileCase> AllTiles() {
  std::vector<TileCase> cases;
  for (std::size_t world = 0; world < 4; ++world) {
    for (std::size_t variant = 0; variant < content::kTileVariants; ++variant) {
      cases.push_back({world, variant});
    }
  }
  return cases;
}

// A tile made under an inactive holder: nothing on it wakes or moves.
class TileTemplate : public testing_support::Fresh, public ::testing::WithParamInterface<TileCase> {
 protected:
  GameObject& Make() {
    GameObject& holder = scene->CreateObject("Holder");
    // Has to come before the tile is made: under an active parent its behaviours would wake at
    // once.
    holder.SetActive(false);
    const content::WorldLook& look = content::WorldLooks().at(GetParam().world);
    return scene->Instantiate(content::TileTemplates(look).at(GetParam().variant), &holder);
  }
};

TEST_P(TileTemplate, HoldsEveryGarbageLevelTwiceWithinTheRoad) {
  GameObject& tile = Make();
  const content::WorldLook& look = content::WorldLooks().at(GetParam().world);
  std::set<GarbageType> mix;
  for (const content::GarbageKind& kind : look.garbage) mix.insert(kind.type);

  std::map<int, int> perLevel;
  for (CityGarbageItem* item : tile.GetComponentsInChildren<CityGarbageItem>(true)) {
    GameObject& object = item->gameObject();
    // Counts by level; comparing whole maps at the end catches a level that is missing or
    // unexpected as well as a wrong count.
    ++perLevel[item->garbageLv];
    EXPECT_EQ(object.tag, "Rubbish");
    EXPECT_TRUE(mix.count(item->garbageType)) << GarbageTypeName(item->garbageType);
    const auto* box = object.GetComponent<platform::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isTrigger);
    ASSERT_FALSE(object.children().empty());
    EXPECT_NE(object.children().front()->GetComponent<platform::ParticleEffect>(), nullptr)
        << "the level effect is the first child";
    EXPECT_NE(object.GetComponent<platform::Look>(), nullptr);
    // On the tile, and inside the cleaner's sweep across the road.
    const glm::vec3 at = object.transform().localPosition;
    // The item's centre stays half an item clear of the tile's end, so the whole box lies on its
    // own tile.
    EXPECT_LT(std::abs(at.x), layout::kTileHalfLength - layout::kItemSize / 2.0f);
    EXPECT_LT(std::abs(at.z) + layout::kItemSize / 2.0f, layout::kCleanerSize.z / 2.0f);
    // Clear of the trigger band, so items never pair with the tile triggers.
    EXPECT_LT(at.z + layout::kItemSize / 2.0f,
              layout::kTriggerBandZ - layout::kTriggerBandDepth / 2.0f);
  }
  std::map<int, int> expected;
  for (int level = 1; level <= content::kGarbageLevels; ++level)
    expected[level] = content::kItemsPerLevel;
  EXPECT_EQ(perLevel, expected);
}

TEST_P(TileTemplate, CarriesTheCityBehavioursAndTwoSignSets) {
  GameObject& tile = Make();
  EXPECT_NE(tile.GetComponent<CityGarbageManager>(), nullptr);
  const auto* mover = tile.GetComponent<CityScroller>();
  ASSERT_NE(mover, nullptr);
  EXPECT_EQ(mover->Type, ScrollAxis::x);
  EXPECT_TRUE(mover->switchTag);
  EXPECT_EQ(tile.GetComponent<platform::Rigidbody>(), nullptr)
      << "a body would hear every item's contacts";

  const auto* city = tile.GetComponent<CityTile>();
  ASSERT_NE(city, nullptr);
  ASSERT_EQ(city->CityItemsTips.size(), 2u);
  for (const auto& tips : city->CityItemsTips) {
    ASSERT_TRUE(tips);
    ASSERT_EQ(tips->ItemsTips.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_EQ(tips->ItemsTips[k].Id, static_cast<int>(k) + 1) << "entry k carries Id k + 1";
      ASSERT_TRUE(tips->ItemsTips[k].Tips);
      EXPECT_NE(tips->ItemsTips[k].Tips->GetComponent<platform::Look>(), nullptr);
    }
  }
  // The collider's back edge is the tile's back edge: that is where a tile
  // leaves the triggers.
  const auto* edge = tile.GetComponent<platform::BoxCollider>();
  ASSERT_NE(edge, nullptr);
  // Compared exactly: even a small offset would move the point at which the tile leaves the
  // triggers.
  EXPECT_EQ(edge->center.x + edge->size.x / 2.0f, layout::kTileHalfLength);
}

INSTANTIATE_TEST_SUITE_P(AllWorlds, TileTemplate, ::testing::ValuesIn(AllTiles()),
                         testing_support::PrintedName());

TEST(GarbageLevels, AreAFixedShufflePerSeed) {
  EXPECT_EQ(content::GarbageLevels(7), content::GarbageLevels(7));
  EXPECT_NE(content::GarbageLevels(7), content::GarbageLevels(8));
  std::vector<int> sorted = content::GarbageLevels(7);
  // Once sorted, the ends give the lowest and highest level, and the size shows that the shuffle
  // kept one level for each item of a tile.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted.front(), 1);
  EXPECT_EQ(sorted.back(), content::kGarbageLevels);
  EXPECT_EQ(sorted.size(), static_cast<std::size_t>(content::kItemsPerTile));
}

TEST(WorldLooks, FourWorldsWithGarbageMixesOfTheirOwn) {
  const auto& worlds = content::WorldLooks();
  ASSERT_EQ(worlds.size(), 4u);
  std::set<GarbageType> used;
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    EXPECT_EQ(worlds[i].world, static_cast<WorldId>(i + 1));
    EXPECT_FALSE(worlds[i].garbage.empty());
    EXPECT_FALSE(worlds[i].walkers.empty());
    EXPECT_FALSE(worlds[i].cars.empty());
    for (const auto& kind : worlds[i].garbage) {
      // insert() reports false for a type already in the set, so a kind shared by two worlds
      // fails, and so does one listed twice in the same world.
      EXPECT_TRUE(used.insert(kind.type).second) << GarbageTypeName(kind.type) << " in two worlds";
    }
  }
}

// --- The strip against the tables -----------------------------------------

class StripGeometry : public GameSceneTest {};

TEST_F(StripGeometry, CoversTheFastestScrollTheTablesAllow) {
  Build();
  const DataController& tables = DataController::Instance();
  // The largest step per frame: twice the city speed at level 20, a fixed 0.015 and the streetlamp
  // value at level 5.
  const float fastest = 2.0f * tables.CitySpeedDataList.at(20).CitySpeeds + 0.015f +
                        tables.StreetlampDataList.at(5).LvPSIncome;
  EXPECT_LE(fastest, layout::kLargestScroll) << "the tile ground no longer hides every gap";
  // Nothing can jump over a volume in one frame.
  EXPECT_GT(layout::kCleanerSize.x + layout::kItemSize, fastest);
  // Two boxes touch over a stretch as long as both widths together. With widths 2 and 1, a step
  // below 3 can't carry one past the other between two frames.
  EXPECT_GT(layout::kTriggerWidth + layout::kTileEdgeSize.x, fastest);

  Frame();
  GameObject& tile = *City().CityTileList.front();
  // The ground reaches one fastest step past the tile at either end, which is where the factor 2
  // comes from.
  EXPECT_GE(tile.GetComponent<platform::Look>()->size.x, layout::kTileLength + 2.0f * fastest);
}

// --- Worlds ----------------------------------------------------------------

struct WorldChoice {
  const char* stored;  // under "SecenesType"; nullptr: nothing stored
  const char* shown;
  bool complains;
};

std::ostream& operator<<(std::ostream& out, const WorldChoice& c) {
  return out << "stored " << (c.stored ? c.stored : "nothing");
}

class WorldRoots : public GameSceneTest, public ::testing::WithParamInterface<WorldChoice> {};

TEST_P(WorldRoots, OnlyTheStoredWorldIsShown) {
  const WorldChoice& c = GetParam();
  // Nothing is stored for a null case, which leaves the game to pick its first world.
  if (c.stored) PlayerPrefs::SetString(StoreKeys::WorldId, c.stored);
  Build();
  Frame();
  GameObject* worlds = scene->Find("Worlds");
  ASSERT_NE(worlds, nullptr);
  ASSERT_EQ(worlds->children().size(), 4u);
  for (GameObject* root : worlds->children()) {
    const auto* manager = root->GetComponent<ScenesManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(WorldIdName(manager->worldId), root->name());
    const bool shown = root->name() == c.shown;
    EXPECT_EQ(root->activeSelf(), shown) << root->name();
    // A world waits unbuilt until it is first shown.
    EXPECT_EQ(root->GetComponent<CityObjTools>() != nullptr, shown) << root->name();
  }
  EXPECT_EQ(&ScenesManager::Instances()->gameObject(), worlds->FindChild(c.shown));
  const auto& log = platform::Log::Lines();
  // The test for null stands before the search, as find() must not be given a null pointer. With
  // nothing stored the result is therefore false.
  const bool complained = std::any_of(log.begin(), log.end(), [&](const platform::LogLine& line) {
    return line.level == platform::LogLevel::Error && c.stored &&
           line.text.find(c.stored) != std::string::npos;
  });
  EXPECT_EQ(complained, c.complains);
  // What the world earns is kept under the shown world's keys.
  EXPECT_EQ(StoreKeys::CurrentWorld(), c.shown);
  // The save starts without coins, so the shown world's key holds exactly the 5 added here.
  CoinsController::Instance().IncreaseCoins(5.0f, true);
  EXPECT_EQ(
      PlayerPrefs::GetFloat(StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix, c.shown), 0.0f),
      5.0f);
}

// World_9 isn't a world: the game is expected to log it and fall back to World_1.
INSTANTIATE_TEST_SUITE_P(Stored, WorldRoots,
                         ::testing::Values(WorldChoice{nullptr, "World_1", false},
                                           WorldChoice{"World_3", "World_3", false},
                                           WorldChoice{"World_9", "World_1", true}),
                         testing_support::PrintedName());

class Worlds : public GameSceneTest {};

TEST_F(Worlds, AWorldShownLaterIsBuiltThenAndRunsItsOwnCity) {
  Build();
  Seconds(2.0f);
  GameObject& first = *scene->Find("World_1");
  // Reached through the first world's parent rather than by a search of the scene, the second
  // world being inactive still.
  GameObject& second = *first.parent()->FindChild("World_2");
  // Stored while World_2 is still unbuilt, so its crew finds the level when it is put together.
  PlayerPrefs::SetInt("character_World_2", 4);
  // One is hidden before the other is shown, so the two don't run side by side.
  first.SetActive(false);
  second.SetActive(true);
  Frame();
  CityObjTools& city = City();
  EXPECT_EQ(&city.gameObject(), &second);
  ASSERT_EQ(city.CityTileList.size(), 1u);
  EXPECT_EQ(city.CityTileList.front()->parent()->parent(), &second);
  EXPECT_EQ(&CityTimeCountDown::Instances()->gameObject(), &second);
  // The stored look of World_2's character shows at once.
  GameObject* character = second.FindChild("Crew")->FindChild("Character");
  for (int level = 1; level <= content::kCharacterLooks; ++level) {
    EXPECT_EQ(character->FindChild("Look_" + std::to_string(level))->activeSelf(), level == 4);
  }
  Seconds(30.0f);
  EXPECT_GE(city.CityTileList.size(), 2u);
  for (const auto& line : platform::Log::Lines()) {
    EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
  }
}

// --- The crew ----------------------------------------------------------------

class Crew : public GameSceneTest {};

TEST_F(Crew, ShowsTheStoredLookAndBoostsWithIt) {
  PlayerPrefs::SetInt("character_World_1", 7);
  StoreLevels(7, 1, 1);
  Build();
  Frame();
  CityObjTools& city = City();
  ASSERT_EQ(city.PlayerAnim.size(), 20u);
  ASSERT_EQ(city.particleSystem.size(), 20u);
  // The lists start at 0 and the looks at 1, so level 7 is entry 6.
  GameObject& look = city.PlayerAnim[6]->gameObject();
  EXPECT_EQ(look.name(), "Look_7");
  EXPECT_TRUE(look.activeInHierarchy());
  for (const auto& other : city.PlayerAnim) {
    if (&other->gameObject() != &look) {
      EXPECT_FALSE(other->gameObject().activeSelf());
    }
  }
  platform::ParticleEffect& boost = *city.particleSystem[6].ps;
  EXPECT_EQ(boost.gameObject().parent(), &look);

  CityTimeCountDown::Instances()->StartCarsSpeedOpen(fireworksType::yellow);
  Frame();
  EXPECT_TRUE(boost.isEmitting());
  EXPECT_TRUE(city.MaxParticle->isEmitting());
  Seconds(1.0f);  // no more feeding: the boost closes
  EXPECT_FALSE(boost.isEmitting());
  EXPECT_FALSE(city.MaxParticle->isEmitting());
}

// The volume's copies of taken items that are in flight.
std::vector<GameObject*> Flying(GameObject& volume) {
  std::vector<GameObject*> flying;
  for (GameObject* child : volume.children()) {
    // Put-away copies stay among the children but inactive, so the name alone is not enough.
    if (child->name() == "SweptItem" && child->activeSelf()) flying.push_back(child);
  }
  return flying;
}

TEST_F(Crew, EachTakenItemIsSweptIntoTheCharacterAndEndsInAPuff) {
  StoreLevels(1, 1, content::kGarbageLevels);
  Build();
  GameObject& volume = Object("Cleaner");
  const auto& swept = *volume.GetComponent<content::SweptItems>();
  // The count goes up only while nothing is flying, and the wait gives up after 30 seconds of
  // frames.
  int frames = 0;
  while (Flying(volume).empty() && frames++ < 30 * kFramesPerSecond) Frame();
  const std::vector<GameObject*> flying = Flying(volume);
  ASSERT_FALSE(flying.empty()) << "no item was swept up in 30 s";
  GameObject& copy = *flying.front();
  const platform::Look& look = *copy.FindChild("Item")->GetComponent<platform::Look>();
  const platform::Look& puff = *copy.FindChild("Puff")->GetComponent<platform::Look>();
  // A white box fails, while a copy that differs from it in either shape or colour passes.
  EXPECT_FALSE(look.shape == platform::LookShape::Box && look.color == platform::colors::white)
      << "the copy looks like the item";

  float distance = glm::distance(copy.transform().localPosition, swept.into);
  float scale = look.transform().localScale.x;
  EXPECT_EQ(puff.transform().localScale.x, 0.0f) << "no puff before it is in";
  // Fifteen frames at 60 a second are 0.25 s, which ends the loop before the item is in at 0.3 s.
  for (int frame = 0; frame < 15; ++frame) {
    Frame();
    const float nowDistance = glm::distance(copy.transform().localPosition, swept.into);
    // The distance must shrink in each frame, whereas the size may also hold still, hence the
    // looser check below.
    EXPECT_LT(nowDistance, distance) << "it flies in, frame " << frame;
    EXPECT_LE(look.transform().localScale.x, scale) << "it shrinks, frame " << frame;
    distance = nowDistance;
    scale = look.transform().localScale.x;
  }
  // In at 0.3 s: the puff grows and fades, then the copy is put away at
  // once, ready for the next item.
  for (int frame = 0; frame < 5; ++frame) Frame();
  EXPECT_GT(puff.transform().localScale.x, 0.0f) << "the puff shows once it is in";
  EXPECT_LT(puff.color.a, 0.7f) << "and fades";
  const int left = static_cast<int>(content::SweptItems::kPuffSeconds * kFramesPerSecond);
  for (int frame = 0; frame < left && copy.activeSelf(); ++frame) Frame();
  EXPECT_FALSE(copy.activeSelf());
}

TEST_F(Crew, TheMagnetCatchesTheLooseGarbage) {
  Build();
  Seconds(5.0f);
  GameObject& magnet = Object("Magnet");
  ASSERT_NE(magnet.GetComponent<Magnetic>(), nullptr);
  int caught = 0;
  for (GameObject* child : magnet.children()) {
    if (child->name() != "LooseGarbage") continue;
    ++caught;
    // A caught piece no longer collides, and its frozen body isn't moved by physics.
    EXPECT_FALSE(child->GetComponent<platform::SphereCollider>()->enabled());
    EXPECT_EQ(child->GetComponent<platform::Rigidbody>()->constraints,
              platform::RigidbodyConstraints::FreezeAll);
  }
  EXPECT_EQ(caught, 4);
  EXPECT_EQ(scene->Find("LooseGarbage")->parent(), &magnet) << "none is left lying";
}

// --- Decorations ----------------------------------------------------------

class Decorations : public GameSceneTest {};

TEST_F(Decorations, StreetlampsShowFromLevelTwoAndTheBusIncomeIsShownAndPaid) {
  // Only the streetlamp level is stored. The bus stays at level 1, and so the bus and its stop
  // must be hidden.
  PlayerPrefs::SetInt("streetlamp_World_1", 2);
  Build();
  Frame();
  GameObject& set = Object("Ornaments");
  std::vector<GameObject*> lamps;
  for (GameObject* child : set.children()) {
    if (child->name() == "LampStandard") lamps.push_back(child);
    if (child->name() == "LampStandard" || child->name() == "Streetlamp") {
      EXPECT_TRUE(child->activeSelf()) << child->name();
    }
    if (child->name() == "Bus" || child->name() == "BusStop") {
      EXPECT_FALSE(child->activeSelf()) << child->name();
    }
  }
  ASSERT_EQ(lamps.size(), 2u);

  const BusData& bus = DataController::Instance().BusDataList.at(1);
  const float before = CoinsController::Instance().Coins();
  std::size_t numbers = 0;
  // Up to the first bus payment, counting the garbage payouts on the way.
  std::uint64_t nextNumber = 0;
  // In a bus row, LvPSIncome is used as the seconds between payments and LvPSIncomePrice as the
  // amount. The cast cuts off a part of a frame, and the extra frame makes up for it.
  for (int frame = 0; frame < static_cast<int>(bus.LvPSIncome * kFramesPerSecond) + 1; ++frame) {
    Frame();
    for (const auto& number : City().NumberListPool) {
      // Counts each number once by its serial. If 0 and 1 have been seen, nextNumber is 2, and a
      // list that then holds 1 and 2 adds only one more. Entries may be empty, and the serials
      // have to rise along the list, or a lower one would be skipped.
      if (number && number->serial() >= nextNumber) {
        nextNumber = number->serial() + 1;
        ++numbers;
      }
    }
  }
  for (GameObject* lamp : lamps) {
    GameObject& label = *lamp->GetComponent<CityOrnamentsIncome>()->IncomeText;
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(label.GetComponent<platform::TextMesh>()->text,
              "+" + CoinsController::GetCoinUnitNumber(bus.LvPSIncomePrice));
  }
  const float garbage = static_cast<float>(numbers) * ToolValue();
  // Taking off what the garbage paid leaves the bus income; the 0.01 makes room for float
  // rounding.
  EXPECT_GE(CoinsController::Instance().Coins() - before - garbage, bus.LvPSIncomePrice - 0.01f);
  // The label rises, then hides until the next payment.
  Seconds(2.0f);
  for (GameObject* lamp : lamps) {
    EXPECT_FALSE(lamp->GetComponent<CityOrnamentsIncome>()->IncomeText->activeSelf());
  }
}

// The income labels of the world's decoration set, shown at each payment.
std::vector<GameObject*> IncomeLabels(GameObject& world) {
  std::vector<GameObject*> labels;
  for (GameObject* child : world.FindChild("Ornaments")->children()) {
    if (auto* income = child->GetComponent<CityOrnamentsIncome>()) {
      // A plain pointer that doesn't own the label, so the list is good only as long as the labels
      // exist.
      labels.push_back(income->IncomeText.get());
    }
  }
  return labels;
}

bool AnyShown(const std::vector<GameObject*>& labels) {
  return std::any_of(labels.begin(), labels.end(), [](GameObject* l) { return l->activeSelf(); });
}

TEST_F(Decorations, AHiddenWorldsSetPaysNothingAndPaysAgainWhenItsWorldIsShown) {
  PlayerPrefs::SetInt("streetlamp_World_1", 2);
  Build();
  Frame();
  GameObject& first = *scene->Find("World_1");
  const std::vector<GameObject*> labels = IncomeLabels(first);
  ASSERT_EQ(labels.size(), 2u);
  Seconds(5.0f);
  ScenesController::Instance()->ChangeScenarios(WorldId::World_2);
  // Read after the switch, so it already holds what World_1 earned while shown.
  const float firstBalance =
      PlayerPrefs::GetFloat(StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix, "World_1"), 0.0f);
  const float interval = DataController::Instance().BusDataList.at(1).LvPSIncome;
  for (int frame = 0; frame < static_cast<int>(3 * interval * kFramesPerSecond); ++frame) {
    Frame();
    // Checked each frame, because a label shows for only a short time and a look at the end could
    // miss it.
    ASSERT_FALSE(AnyShown(labels)) << "world 1's set paid while world 2 was shown";
  }
  EXPECT_EQ(
      PlayerPrefs::GetFloat(StoreKeys::WorldKey(StoreKeys::CurrentCoinsPrefix, "World_1"), 0.0f),
      firstBalance);

  ScenesController::Instance()->ChangeScenarios(WorldId::World_1);
  int frames = 0;
  while (!AnyShown(labels) && frames <= static_cast<int>(interval * kFramesPerSecond) + 1) {
    Frame();
    ++frames;
  }
  EXPECT_TRUE(AnyShown(labels));
}

// Decoration levels as a save holds them, then bus levels bought in play.
struct BusSchedules {
  int lamp, bus;  // stored before the game starts
  int busBought;  // bus levels bought once it runs
  int schedules;  // one per kind at level 2 or more
};

std::ostream& operator<<(std::ostream& out, const BusSchedules& c) {
  return out << "streetlamp " << c.lamp << " bus " << c.bus << " then " << c.busBought << " bought";
}

class BusIncome : public GameSceneTest, public testing::WithParamInterface<BusSchedules> {};

// Whether the levels came from the save or from purchases, each schedule pays
// the row of the bus level now, at that row's interval.
TEST_P(BusIncome, FollowsTheBusLevelWhetherRestoredOrBought) {
  const BusSchedules& c = GetParam();
  PlayerPrefs::SetInt("streetlamp_World_1", c.lamp);
  PlayerPrefs::SetInt("bus_World_1", c.bus);
  Build();
  Seconds(3.0f);
  // The levels are raised three seconds into play, when the schedules of the restored levels are
  // already running.
  for (int i = 0; i < c.busBought; ++i) {
    CityOrnamentsManager::Current().OrnamentalLvUp(Ornamental::bus);
  }
  // Stored and bought levels add up: 2 stored and 3 bought give row 5.
  const BusData& row = DataController::Instance().BusDataList.at(c.bus + c.busBought);
  // Take() hands over the tally and empties it, so payments made under earlier levels don't count
  // below.
  IncomeTally::Instance().Take();
  constexpr int kIntervals = 6;
  // The half interval lets the sixth payment come in without relying on the exact frame.
  Seconds((kIntervals + 0.5f) * row.LvPSIncome);
  const double paid = IncomeTally::Instance().Take()[0][static_cast<int>(IncomeSource::Buses)];
  // The sum divided by the amount gives the number of payments: two schedules over six intervals
  // make 12.
  EXPECT_NEAR(paid / row.LvPSIncomePrice, c.schedules * kIntervals, 0.01);
}

// One schedule runs for each decoration at level 2 or more. In {2, 1, 0, 1} only the streetlamps
// are; in {2, 1, 4, 2} the purchases take the bus from 1 to 5 and add the second; in {1, 1, 1, 1}
// one purchase opens the first.
INSTANTIATE_TEST_SUITE_P(Levels, BusIncome,
                         testing::Values(BusSchedules{2, 1, 0, 1}, BusSchedules{2, 5, 0, 2},
                                         BusSchedules{1, 3, 0, 1}, BusSchedules{2, 2, 3, 2},
                                         BusSchedules{2, 1, 4, 2}, BusSchedules{1, 1, 1, 1}),
                         testing_support::PrintedName());

// The set's shown children named `name`.
int ShownNamed(GameObject& set, const std::string& name) {
  int shown = 0;
  for (GameObject* child : set.children()) shown += child->name() == name && child->activeSelf();
  return shown;
}

// The light of the set's first streetlamp.
platform::Color FirstLight(GameObject& set) {
  return set.FindChild("Streetlamp")->FindChild("Light")->GetComponent<platform::Look>()->color;
}

struct StoredDecorations {
  int lamps, buses;
  // Expected counts: two extra lamps for each streetlamp level above 2, and one driving bus for
  // each bus level above 2, up to level 5.
  int extraLamps, drivingBuses;
};

std::ostream& operator<<(std::ostream& out, const StoredDecorations& c) {
  return out << "streetlamp " << c.lamps << " bus " << c.buses;
}

class DecorationsStored : public GameSceneTest,
                          public ::testing::WithParamInterface<StoredDecorations> {};

TEST_P(DecorationsStored, ShowAsManyLampsAndBusesAsTheirLevels) {
  const StoredDecorations& c = GetParam();
  PlayerPrefs::SetInt("streetlamp_World_1", c.lamps);
  PlayerPrefs::SetInt("bus_World_1", c.buses);
  Build();
  Frame();
  GameObject& set = Object("Ornaments");
  // The four basic lamps come together at level 2, and higher levels only add extra ones.
  EXPECT_EQ(ShownNamed(set, "Streetlamp"), c.lamps >= 2 ? 4 : 0);
  EXPECT_EQ(ShownNamed(set, "ExtraStreetlamp"), c.extraLamps);
  EXPECT_EQ(ShownNamed(set, "Bus"), c.buses >= 2 ? 1 : 0);
  EXPECT_EQ(ShownNamed(set, "DrivingBus"), c.drivingBuses);
}

// Stored levels far above 5, such as 99, must show the same as level 5.
INSTANTIATE_TEST_SUITE_P(
    Levels, DecorationsStored,
    ::testing::Values(StoredDecorations{1, 1, 0, 0}, StoredDecorations{2, 2, 0, 0},
                      StoredDecorations{3, 2, 2, 0}, StoredDecorations{4, 3, 4, 1},
                      StoredDecorations{5, 5, 6, 3}, StoredDecorations{99, 99, 6, 3}),
    testing_support::PrintedName());

TEST_F(Decorations, EachBoughtLevelAddsLampsBrighterLightsAndADrivingBus) {
  PlayerPrefs::SetInt("streetlamp_World_1", 2);
  PlayerPrefs::SetInt("bus_World_1", 2);
  Build();
  Frame();
  GameObject& set = Object("Ornaments");
  platform::Color light = FirstLight(set);
  for (int level = 3; level <= 5; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    CityOrnamentsManager::Current().OrnamentalLvUp(Ornamental::streetlamp);
    CityOrnamentsManager::Current().OrnamentalLvUp(Ornamental::bus);
    // Looked at straight after the purchase with no frame between, so the set has to change within
    // the call. At level 5 that makes 6 extra lamps.
    EXPECT_EQ(ShownNamed(set, "ExtraStreetlamp"), 2 * (level - 2));
    EXPECT_EQ(ShownNamed(set, "DrivingBus"), level - 2);
    // Only the blue part is compared, so a light that brightens in red and green alone fails.
    EXPECT_GT(FirstLight(set).b, light.b) << "brighter than a level lower";
    light = FirstLight(set);
  }

  // A driving bus keeps to its lane, between the cars' lanes.
  GameObject& bus = *set.FindChild("DrivingBus");
  const glm::vec3 start = bus.transform().position();
  Seconds(1.0f);
  const glm::vec3 later = bus.transform().position();
  EXPECT_LT(later.x, start.x) << "it drives";
  EXPECT_FLOAT_EQ(later.z, start.z);
}

// --- Looks -------------------------------------------------------------------

class Looks : public GameSceneTest {};

// Every object the window could draw says how: a look, a label or an
// effect. Only containers and trigger volumes go without.
TEST_F(Looks, EveryVisibleThingInTheWorldHasOne) {
  PlayerPrefs::SetInt("streetlamp_World_1", 2);
  PlayerPrefs::SetInt("bus_World_1", 2);
  Build();
  Seconds(15.0f);
  std::vector<std::string> bare;
  GameObject& world = *scene->Find("World_1");
  std::vector<GameObject*> pending{&world};
  while (!pending.empty()) {
    GameObject* object = pending.back();
    pending.pop_back();
    // The children are added before the test below can skip the object, so that what hangs under a
    // skipped one is still reached.
    pending.insert(pending.end(), object->children().begin(), object->children().end());
    // Only shown objects without children are judged: a bare parent counts as a container.
    if (!object->activeInHierarchy() || !object->children().empty()) continue;
    const bool drawn = object->GetComponent<platform::Look>() ||
                       object->GetComponent<platform::TextMesh>() ||
                       object->GetComponent<platform::ParticleEffect>();
    const auto* volume = object->GetComponent<platform::Collider>();
    if (!drawn && !(volume && volume->isTrigger)) bare.push_back(object->name());
  }
  // The message is built only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(bare.empty()) << bare.size() << " bare objects, the first: " << bare.front();
}

}  // namespace
