/*
 * Checks how a city's bought ornaments are shown, paid for and announced. A CityOrnamentsManager
 * stores one level per kind and world in PlayerPrefs and raises OrnamentalLvUpEvent after each
 * purchase, and the CityOrnaments sets subscribed to it show their objects and queue a flash on
 * OrnamentalPlayParticleEvent. Income schedules begin when a set starts, from the levels stored at
 * that moment, so tests that expect income store levels before the first frame. Coins, preferences
 * and log lines are global state that the tests read back directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "city/CityOrnaments.h"
#include "city/CityOrnamentsIncome.h"
#include "city/CityOrnamentsManager.h"
#include "core/CoinsController.h"
#include "platform/device/Log.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/TextMesh.h"
#include "support/Fresh.h"
#include "support/TableFiles.h"
#include "tables/DataController.h"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;

// A quarter second is exact in binary, and the bus intervals are whole multiples of it, so payouts
// fall on a predictable frame.
constexpr float kFrame = 0.25f;

// Bus rows: level, price, income interval (s), income.
const std::vector<testing_support::Row> kBusRows = {{1, 100.0f, 2.0f, 10.0f},
                                                    {2, 200.0f, 2.0f, 20.0f},
                                                    {3, 300.0f, 1.5f, 30.0f},
                                                    {4, 400.0f, 1.0f, 40.0f},
                                                    {5, 500.0f, 0.5f, 50.0f}};

// Levels count from 1 and rows from 0, so level 3 reads kBusRows[2] and gives 1.5. The level must
// lie between 1 and 5, as the index is not checked.
float BusInterval(int level) {
  return std::get<float>(kBusRows[level - 1][2]);
}
float BusIncome(int level) {
  return std::get<float>(kBusRows[level - 1][3]);
}
// The cast drops any fraction, which loses nothing here: 1.5 s gives 6 frames and 0.5 s gives 2.
int Frames(float seconds) {
  return static_cast<int>(seconds / kFrame);
}

// The objects of one decoration set: two lamp standards (each with a flash
// and an income label) and hidden decorations, two streetlamps and one bus.
struct DecorationSet {
  CityOrnaments* set = nullptr;
  std::vector<GameObject*> lamps;
  std::vector<platform::ParticleEffect*> flashes;
  std::vector<GameObject*> labels;
  std::vector<GameObject*> streetlamps;
  std::vector<GameObject*> buses;
};

class Decorations : public testing_support::Fresh {
 protected:
  Decorations() {
    testing_support::InstallTable("LeevelBusUpgrades_Stands", kBusRows);
    DataController::Instance().Init();
    manager = &scene->CreateObject("World_1").AddComponent<CityOrnamentsManager>();
    manager->scenesType = WorldId::World_1;
  }

  static void StoreLevels(int streetlamp, int bus) {
    PlayerPrefs::SetInt("streetlamp_World_1", streetlamp);
    PlayerPrefs::SetInt("bus_World_1", bus);
  }

  // The set sits on its own object; the objects it shows sit beside it.
  DecorationSet MakeSet(const std::string& name) {
    // The guard lives until the function returns, so the whole set is wired up while it is in
    // force.
    platform::Scene::Construction build(*scene);
    DecorationSet made;
    GameObject& tile = scene->CreateObject(name);
    made.set = &scene->CreateObject("Set", &tile).AddComponent<CityOrnaments>();
    for (int i = 0; i < 2; ++i) {
      GameObject& lamp = Hidden("Lamp", tile);
      auto& income = lamp.AddComponent<CityOrnamentsIncome>();
      auto& flash = scene->CreateObject("Flash", &lamp).AddComponent<platform::ParticleEffect>();
      // The flash must stay quiet until something plays it, or the tests could not tell a raised
      // event from an effect that started by itself.
      flash.playOnAwake = false;
      GameObject& label = Hidden("Income", lamp);
      label.AddComponent<platform::TextMesh>();
      label.AddComponent<platform::Animator>().AddState("OrnamentsIncomeIn", 1.0f);
      income.particleSystem = &flash;
      income.IncomeText = &label;
      made.set->LampStandards.emplace_back(lamp);
      made.lamps.push_back(&lamp);
      made.flashes.push_back(&flash);
      made.labels.push_back(&label);
    }
    OrnamentsType streetlamps{Ornamental::streetlamp, {}};
    for (int i = 0; i < 2; ++i) {
      made.streetlamps.push_back(&Hidden("Streetlamp", tile));
      streetlamps.Ornaments.emplace_back(made.streetlamps.back());
    }
    made.buses.push_back(&Hidden("Bus", tile));
    // The order, streetlamp and then bus, matters: the log test expects its lines in this
    // sequence.
    made.set->OrnamentsList = {streetlamps, {Ornamental::bus, {made.buses.back()}}};
    return made;
  }

  GameObject& Hidden(const std::string& name, GameObject& parent) {
    GameObject& object = scene->CreateObject(name, &parent);
    object.SetActive(false);
    return object;
  }

  // Looks at each object's own flag, not at its parents'. An empty list passes for either value,
  // so the lists have to be filled first.
  static bool AllActive(const std::vector<GameObject*>& objects, bool active) {
    return std::all_of(objects.begin(), objects.end(),
                       [&](GameObject* o) { return o->activeSelf() == active; });
  }

  static float Coins() { return CoinsController::Instance().Coins(); }

  CityOrnamentsManager* manager = nullptr;
};

struct LevelCase {
  std::string name;
  int streetlamp;
  int bus;
  int schedules;  // bus incomes per interval
  friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class DecorationLevels : public Decorations, public testing::WithParamInterface<LevelCase> {};

// For "Both", bus level 4 means an interval of 1 s, or 4 frames, and an income of 40. Three frames
// after the start nothing is paid; the fourth pays 2 * 40 = 80, and four more frames bring the
// total to 160.
TEST_P(DecorationLevels, ShowKindsFromLevelTwoAndPayTheBusIncomeOncePerSchedule) {
  const LevelCase& c = GetParam();
  StoreLevels(c.streetlamp, c.bus);
  DecorationSet d = MakeSet("Tile");
  Run(1, kFrame);  // the set starts

  EXPECT_TRUE(AllActive(d.streetlamps, c.streetlamp >= 2));
  EXPECT_TRUE(AllActive(d.buses, c.bus >= 2));
  EXPECT_TRUE(AllActive(d.lamps, c.schedules > 0));

  const float interval = BusInterval(c.bus);
  // Stops one frame short of the interval, which pins the first payout to the exact frame and
  // rules out a payment at the start.
  Run(Frames(interval) - 1, kFrame);
  EXPECT_EQ(Coins(), 0.0f);
  Run(1, kFrame);
  EXPECT_EQ(Coins(), c.schedules * BusIncome(c.bus));
  Run(Frames(interval), kFrame);
  EXPECT_EQ(Coins(), 2 * c.schedules * BusIncome(c.bus));

  // The label carries the income of a single schedule. With two schedules at level 4 it still
  // shows the amount for 40, not for 80.
  const std::string shown = "+" + CoinsController::GetCoinUnitNumber(BusIncome(c.bus));
  for (GameObject* label : d.labels) {
    EXPECT_EQ(label->activeSelf(), c.schedules > 0);
    // With nothing bought the labels stay hidden, so their text and animation state are not
    // checked.
    if (c.schedules == 0) continue;
    EXPECT_EQ(label->GetComponent<platform::TextMesh>()->text, shown);
    EXPECT_EQ(label->GetComponent<platform::Animator>()->currentState(), "OrnamentsIncomeIn");
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, DecorationLevels,
                         testing::Values(LevelCase{"NothingBought", 1, 1, 0},
                                         // The bus row pays whichever kind is shown.
                                         LevelCase{"StreetlampOnly", 2, 1, 1},
                                         LevelCase{"BusOnly", 1, 2, 1}, LevelCase{"Both", 3, 4, 2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Decorations, ABusPurchaseKeepsTheRunningIntervalAndPaysTheNewAmountAtOnce) {
  StoreLevels(1, 2);
  MakeSet("Tile");
  Run(1, kFrame);
  manager->OrnamentalLvUp(Ornamental::bus);  // row 3: 1.5 s, 30 coins
  EXPECT_EQ(PlayerPrefs::GetInt("bus_World_1"), 3);

  // Seven frames make 1.75 s, already past row 3's 1.5 s. A schedule restarted at the purchase
  // would have paid by now.
  Run(Frames(BusInterval(2)) - 1, kFrame);
  EXPECT_EQ(Coins(), 0.0f);  // no new schedule at row 3's interval
  Run(1, kFrame);
  // The amount is looked up when the payment falls due: 30 from row 3, although the schedule began
  // with row 2's 20.
  EXPECT_EQ(Coins(), BusIncome(3));
}

// Neither kind has a stored level, so both sets start at level 1 with everything hidden and no
// income schedule. The two purchases then raise each kind to level 2.
TEST_F(Decorations, PurchasesShowAtOnceAndTheShopClosingFlashesTheSetsStillActive) {
  DecorationSet kept = MakeSet("Kept");
  DecorationSet gone = MakeSet("Gone");
  Run(1, kFrame);
  EXPECT_TRUE(AllActive(kept.streetlamps, false));

  manager->OrnamentalLvUp(Ornamental::streetlamp);
  EXPECT_TRUE(AllActive(kept.streetlamps, true));
  EXPECT_TRUE(AllActive(kept.lamps, true));
  EXPECT_TRUE(AllActive(gone.streetlamps, true));
  manager->OrnamentalLvUp(Ornamental::bus);
  EXPECT_TRUE(AllActive(kept.buses, true));
  // Two purchases heard by two sets leave four queued flashes, as each purchase adds one per set.
  EXPECT_EQ(manager->OrnamentalPlayParticleEvent.size(), 4u);

  // A level-up starts no income schedule.
  Run(Frames(2 * BusInterval(2)), kFrame);
  EXPECT_EQ(Coins(), 0.0f);

  // Only the set's own object goes. Its lamps and flashes are siblings under the tile, so the
  // flash pointers checked below stay valid.
  scene->Destroy(gone.set->gameObject());
  Run(1, kFrame);
  manager->OrnamentalPlayParticleEvent.Raise();
  // The test plays the part of the closing shop: it raises the queued flashes once and then
  // empties the event.
  manager->OrnamentalPlayParticleEvent = {};
  for (auto* flash : kept.flashes) EXPECT_TRUE(flash->isEmitting());
  for (auto* flash : gone.flashes) EXPECT_FALSE(flash->isPlaying());
}

TEST_F(Decorations, ASwitchedOffSetHearsNothingAndLeavesNoSubscriptionBehind) {
  DecorationSet d = MakeSet("Tile");
  Run(1, kFrame);
  EXPECT_EQ(manager->OrnamentalLvUpEvent.size(), 1u);
  manager->OrnamentalLvUp(Ornamental::bus);  // queues a flash

  // The lamps and streetlamps sit beside the set, so this leaves their own active flags alone.
  // What follows depends on the set's subscriptions only.
  d.set->gameObject().SetActive(false);
  EXPECT_EQ(manager->OrnamentalLvUpEvent.size(), 0u);
  // The level still goes up, but no set is listening, so the streetlamps stay hidden until a
  // purchase after the set is back on.
  manager->OrnamentalLvUp(Ornamental::streetlamp);
  EXPECT_TRUE(AllActive(d.streetlamps, false));
  manager->OrnamentalPlayParticleEvent.Raise();
  for (auto* flash : d.flashes) EXPECT_FALSE(flash->isPlaying());

  // Back on, it listens again: one subscription, not two.
  d.set->gameObject().SetActive(true);
  EXPECT_EQ(manager->OrnamentalLvUpEvent.size(), 1u);
  manager->OrnamentalLvUp(Ornamental::streetlamp);
  EXPECT_TRUE(AllActive(d.streetlamps, true));
}

TEST_F(Decorations, AManagerKeepsItsOwnWorldsLevelsWhateverWorldIsCurrent) {
  // Names a third world as current. The keys must come from the manager's scenesType, so nothing
  // may appear under World_3.
  PlayerPrefs::SetString("SecenesType", "World_3");
  auto& world2 = scene->CreateObject("World_2").AddComponent<CityOrnamentsManager>();
  world2.scenesType = WorldId::World_2;
  EXPECT_EQ(world2.GetCurrentItemsLv(Ornamental::streetlamp), 1);

  std::vector<int> raised;
  world2.OrnamentalLvUpEvent.Add([&](Ornamental kind) {
    raised.push_back(world2.GetCurrentItemsLv(kind));  // already stored when raised
  });
  world2.OrnamentalLvUp(Ornamental::streetlamp);
  world2.OrnamentalLvUp(Ornamental::streetlamp);
  world2.OrnamentalLvUp(Ornamental::bus);

  EXPECT_EQ(PlayerPrefs::GetInt("streetlamp_World_2"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("bus_World_2"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("streetlamp_World_3"));
  EXPECT_EQ(manager->GetCurrentItemsLv(Ornamental::streetlamp), 1);
  // Streetlamp goes from 1 to 2 and 3, then bus from 1 to 2. Had the event come before the store,
  // the list would read 1, 2, 1.
  EXPECT_EQ(raised, (std::vector<int>{2, 3, 2}));
}

TEST_F(Decorations, InstancesIsTheManagerCreatedOrActivatedLast) {
  auto& world2 = scene->CreateObject("World_2").AddComponent<CityOrnamentsManager>();
  EXPECT_EQ(CityOrnamentsManager::Instances(), &world2);
  // Switching off and on again counts as the latest activation, so the older manager takes over
  // from world2.
  manager->gameObject().SetActive(false);
  manager->gameObject().SetActive(true);
  EXPECT_EQ(CityOrnamentsManager::Instances(), manager);
}

TEST_F(Decorations, ASetWritesWhatItChecksToTheLog) {
  StoreLevels(2, 1);
  MakeSet("Tile");
  // Drops whatever building the scene logged, so that only the set's start is compared.
  platform::Log::Clear();
  Run(1, kFrame);
  std::vector<std::string> lines;
  for (const auto& line : platform::Log::Lines()) lines.push_back(line.text);
  // Both kinds are logged in list order, although the bus at level 1 is not shown.
  EXPECT_EQ(lines, (std::vector<std::string>{"OrnamentsDetection", "ornamental:streetlamp",
                                             "ornamental:bus"}));
}

TEST_F(Decorations, ALampStandardWithoutIncomeFailsTheFlash) {
  DecorationSet d = MakeSet("Tile");
  // This object has no CityOrnamentsIncome, so the flash cannot reach a particle system through it
  // and the call throws.
  d.set->LampStandards.emplace_back(scene->CreateObject("Bare"));
  EXPECT_THROW(d.set->PlayParticleSystem(), std::logic_error);
}

}  // namespace
