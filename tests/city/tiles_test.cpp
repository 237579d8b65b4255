/*
 * Tests how city tiles are spawned, named, scrolled and removed. CityObjTools keeps its living
 * tiles in CityTileList in spawn order; it spawns one when it starts and more through
 * InstancesCityObj. Tiles act when they leave a trigger, whose tag decides between spawning the
 * next tile and removing the one that left, while houses act when they enter one. The last test
 * joins this with scrolling: tiles leaving one trigger call up their successors, and a second
 * trigger further on removes them.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "city/CityHouse.h"
#include "city/CityObjTools.h"
#include "city/CityOrnamentsManager.h"
#include "city/CityScroller.h"
#include "city/CityTile.h"
#include "platform/device/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "support/Fresh.h"
#include "support/TableFiles.h"
#include "tables/DataController.h"

namespace {

using platform::GameObject;
using testing_support::InstallTable;

constexpr glm::vec3 kFirstTile{27.0f, -0.1512032f, 15.12845f};
// Lies 153 beyond the first tile, the tile length used in the scrolling test, so a tile placed
// here starts where an unmoved first tile ends.
constexpr glm::vec3 kNextTile{180.0f, -0.1512032f, 15.12845f};

// A world with a tile registry whose tiles carry CityTile and a trigger box.
class CityTiles : public testing_support::Fresh {
 protected:
  CityObjTools& MakeRegistry(const std::string& world, std::vector<platform::Template> tiles) {
    // Delays waking until Root and CityObj are set, as the registry spawns from them when it
    // starts.
    platform::Scene::Construction build(*scene);
    GameObject& root = scene->CreateObject(world);
    auto& tools = root.AddComponent<CityObjTools>();
    tools.Root = &scene->CreateObject("Root", &root);
    tools.CityObj = std::move(tiles);
    return tools;
  }

  platform::Template Tile(const std::string& name, glm::vec3 size = glm::vec3(1.0f)) {
    // The builder captures this to count in spawned, so the template must not be used after the
    // fixture is gone.
    return {name, [this, size](GameObject& tile) {
              ++spawned;
              tile.AddComponent<CityTile>();
              auto& box = tile.AddComponent<platform::BoxCollider>();
              box.size = size;
              box.isTrigger = true;
            }};
  }

  platform::BoxCollider& Trigger(const std::string& tag, glm::vec3 at, glm::vec3 size) {
    GameObject& object = scene->CreateObject(tag);
    object.tag = tag;
    object.transform().localPosition = at;
    auto& box = object.AddComponent<platform::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return box;
  }

  static std::vector<std::string> Names(const CityObjTools& tools) {
    std::vector<std::string> names;
    for (const auto& tile : tools.CityTileList) names.push_back(tile ? tile->name() : "<gone>");
    return names;
  }

  int spawned = 0;
};

TEST_F(CityTiles, FirstTileOfARegistrySitsAt27AndEveryTileSpawnedBesideOthersAt180) {
  CityObjTools& tools = MakeRegistry("World_1", {Tile("Tile")});
  EXPECT_TRUE(tools.CityTileList.empty());

  Run(1);  // the registry starts and spawns its first tile
  ASSERT_EQ(tools.CityTileList.size(), 1u);
  GameObject& first = *tools.CityTileList[0];
  EXPECT_EQ(first.name(), "citys_0");
  EXPECT_EQ(first.parent(), tools.Root.get());
  EXPECT_EQ(first.transform().localPosition, kFirstTile);

  tools.InstancesCityObj();
  tools.InstancesCityObj();
  ASSERT_EQ(tools.CityTileList.size(), 3u);
  EXPECT_EQ(tools.CityTileList[1]->transform().localPosition, kNextTile);
  EXPECT_EQ(tools.CityTileList[2]->transform().localPosition, kNextTile);

  // With no tile of this registry alive the next one is a first tile again.
  while (!tools.CityTileList.empty()) tools.DestroyCityObj(*tools.CityTileList.front());
  // An empty list decides the position but does not reset the numbering: three tiles were named
  // before, so this one is citys_3.
  tools.InstancesCityObj();
  EXPECT_EQ(tools.CityTileList.back()->transform().localPosition, kFirstTile);
  EXPECT_EQ(tools.CityTileList.back()->name(), "citys_3");
}

TEST_F(CityTiles, TileNamesRunFromZeroToNineAndRepeat) {
  CityObjTools& tools = MakeRegistry("World_1", {Tile("Tile")});
  Run(1);
  // With the tile spawned at the start this makes eleven: citys_0 to citys_9, then citys_0 again,
  // which leaves index at 1 for the next name.
  for (int i = 0; i < 10; ++i) tools.InstancesCityObj();

  std::vector<std::string> expected;
  for (int i = 0; i < 10; ++i) expected.push_back("citys_" + std::to_string(i));
  expected.push_back("citys_0");
  EXPECT_EQ(Names(tools), expected);
  EXPECT_EQ(tools.index, 1);
}

TEST_F(CityTiles, TemplatesArePickedUniformly) {
  std::vector<int> picks(3, 0);
  std::vector<platform::Template> tiles;
  for (int i = 0; i < 3; ++i)
    tiles.push_back({"Tile" + std::to_string(i), [&picks, i](GameObject&) { ++picks[i]; }});
  CityObjTools& tools = MakeRegistry("World_1", tiles);
  // Seeded before the first spawn so that all 600 picks are repeatable. A uniform pick gives each
  // template 200 on average with a standard deviation of about 11.5, so the limits of 150 and 250
  // leave more than four deviations either side.
  platform::Random::InitState(7);
  Run(1);
  // Starts at 1 because Run(1) already made one pick.
  for (int i = 1; i < 600; ++i) tools.InstancesCityObj();

  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(picks[i], 150) << "template " << i;
    EXPECT_LT(picks[i], 250) << "template " << i;
  }
}

TEST_F(CityTiles, DestroyingATileFreesItAndTakesItOutOfThePool) {
  CityObjTools& tools = MakeRegistry("World_1", {Tile("Tile")});
  Run(1);
  tools.InstancesCityObj();
  platform::Ref<GameObject> first = tools.CityTileList[0];

  tools.DestroyCityObj(*first);
  // The list drops the tile at once, while the object itself is gone after the following frame.
  EXPECT_EQ(Names(tools), std::vector<std::string>{"citys_1"});
  Run(1);
  EXPECT_FALSE(first);
}

TEST_F(CityTiles, InstancesIsTheRegistryActivatedLastAndCityTileTheTileActivatedLast) {
  CityObjTools& world1 = MakeRegistry("World_1", {Tile("Tile")});
  CityObjTools& world2 = MakeRegistry("World_2", {Tile("Tile")});
  EXPECT_EQ(CityObjTools::Instances(), &world2);
  Run(1);
  // Both registries spawned one tile; world 2's started last.
  EXPECT_EQ(CityTile::Instances(), world2.CityTileList[0]->GetComponent<CityTile>());

  world2.gameObject().SetActive(false);
  world1.gameObject().SetActive(false);
  // The tile sits below World_1's Root, so switching the world off and on activates the tile again
  // too and makes it the latest one.
  world1.gameObject().SetActive(true);
  EXPECT_EQ(CityObjTools::Instances(), &world1);
  EXPECT_EQ(CityTile::Instances(), world1.CityTileList[0]->GetComponent<CityTile>());
  // A registry spawns its first tile once, not at every activation.
  Run(1);
  EXPECT_EQ(world1.CityTileList.size(), 1u);
}

struct ExitCase {
  std::string tag;
  std::vector<std::string> poolAfter;
  friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.tag; }
};

class TileLeavesTrigger : public CityTiles, public testing::WithParamInterface<ExitCase> {};

TEST_P(TileLeavesTrigger, ActsOnTheTriggerTag) {
  CityObjTools& tools = MakeRegistry("World_1", {Tile("Tile")});
  platform::BoxCollider& trigger = Trigger(GetParam().tag, kFirstTile, glm::vec3(1.0f));
  Run(1);  // the first tile spawns inside the trigger
  ASSERT_EQ(Names(tools), std::vector<std::string>{"citys_0"});

  // Moves the trigger instead of the tile; the tile still gets its exit.
  trigger.transform().localPosition = glm::vec3(-500.0f, 0.0f, 0.0f);
  Run(1);
  EXPECT_EQ(Names(tools), GetParam().poolAfter);
}

// Leaving CreateCollision adds the next tile and keeps the old one; leaving UninstallCollison
// removes the tile. The tags have to be spelled exactly as here.
INSTANTIATE_TEST_SUITE_P(Tags, TileLeavesTrigger,
                         testing::Values(ExitCase{"CreateCollision", {"citys_0", "citys_1"}},
                                         ExitCase{"UninstallCollison", {}},
                                         // The houses' tag and any other leave tiles alone.
                                         ExitCase{"UninstallCityCollision", {"citys_0"}},
                                         ExitCase{"Untagged", {"citys_0"}}),
                         [](const auto& info) { return info.param.tag; });

struct HouseCase {
  std::string tag;
  bool removed;
  friend void PrintTo(const HouseCase& c, std::ostream* os) { *os << c.tag; }
};

class HouseEntersTrigger : public CityTiles, public testing::WithParamInterface<HouseCase> {};

// Both boxes sit at the origin, so they overlap from the first frame. The Ref turns empty once the
// house is destroyed, which is how its removal is seen.
TEST_P(HouseEntersTrigger, RemovesItselfOnlyAtItsOwnUninstallTrigger) {
  Trigger(GetParam().tag, glm::vec3(0.0f), glm::vec3(1.0f));
  GameObject& house = scene->CreateObject("House");
  house.AddComponent<CityHouse>();
  house.AddComponent<platform::BoxCollider>().isTrigger = true;
  platform::Ref<GameObject> alive(house);

  Run(1);
  EXPECT_EQ(!alive, GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(Tags, HouseEntersTrigger,
                         testing::Values(HouseCase{"UninstallCityCollision", true},
                                         HouseCase{"UninstallCollison", false},
                                         HouseCase{"CreateCollision", false}),
                         [](const auto& info) { return info.param.tag; });

// Tiles one tile length long (180 − 27) scroll by their mover; a create
// trigger at the first tile's far end and an uninstall trigger behind the
// crew keep the strip going with a handful of tiles alive.
TEST_F(CityTiles, ScrollingTilesKeepAnEndlessStripOfAFewTiles) {
  constexpr float kTileLength = 153.0f;
  // Must match the 2.0 and 0.5 in the rows installed below, since the limit on the seam is worked
  // out from it.
  constexpr float kPerFrame = 2.0f + 0.5f;  // city speed + streetlamp bonus
  InstallTable("LevelUpCitySpeedModel_Speed", {{1, 2.0f, 10.0f}});
  InstallTable("LeevelStreetlampUpgrades_Decoration", {{1, 100.0f, 0.5f, 5.0f}});
  DataController::Instance().Init();

  platform::Template tile{"Tile", [this](GameObject& object) {
                            ++spawned;
                            object.AddComponent<CityTile>();
                            auto& box = object.AddComponent<platform::BoxCollider>();
                            box.size = glm::vec3(kTileLength, 1.0f, 10.0f);
                            box.isTrigger = true;
                            auto& mover = object.AddComponent<CityScroller>();
                            mover.Type = ScrollAxis::x;
                            mover.switchTag = true;
                          }};
  CityObjTools& tools = MakeRegistry("World_1", {tile});
  tools.gameObject().AddComponent<CityOrnamentsManager>().scenesType = WorldId::World_1;
  // Covers x from 102.5 to 103.4. The first tile ends at 27 + 76.5 = 103.5, so it starts inside
  // and is out after one frame of 2.5. A new tile at 180 begins at 103.5, just clear of the
  // trigger, and enters it as it scrolls.
  Trigger("CreateCollision", glm::vec3(102.95f, 0.0f, 15.0f), glm::vec3(0.9f, 10.0f, 30.0f));
  // Its far side is at -230.5, so a tile is removed once its centre is 76.5 beyond that, below
  // -307. From 180 down to there is 487 units, a little over three tile lengths, hence at most
  // four tiles alive.
  Trigger("UninstallCollison", glm::vec3(-230.0f, 0.0f, 15.0f), glm::vec3(1.0f, 10.0f, 30.0f));

  for (int frame = 0; frame < 800; ++frame) {
    Run(1);
    ASSERT_LE(tools.CityTileList.size(), 4u) << "frame " << frame;
    for (std::size_t i = 1; i < tools.CityTileList.size(); ++i) {
      // The list is in spawn order, so entry i - 1 has scrolled further towards negative x.
      const float behind = tools.CityTileList[i - 1]->transform().localPosition.x;
      const float ahead = tools.CityTileList[i]->transform().localPosition.x;
      // The seam stays within a few frames of scrolling and never builds up.
      ASSERT_GE(ahead - behind, kTileLength) << "frame " << frame;
      ASSERT_LE(ahead - behind, kTileLength + 3 * kPerFrame) << "frame " << frame;
    }
  }
  // 2000 units scrolled: about one tile per tile length, names wrapping after ten.
  EXPECT_GE(spawned, 13);
  EXPECT_LE(spawned, 15);
  // The n-th tile spawned is numbered (n - 1) % 10: after 14 spawns the last is citys_3.
  EXPECT_EQ(Names(tools).back(), "citys_" + std::to_string((spawned - 1) % 10));
}

}  // namespace
