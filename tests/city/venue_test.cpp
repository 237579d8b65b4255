/*
 * Checks how a world's VenueUpLvManager turns a stored level into the one visible look of each
 * part, and how purchases raise that level. The level lives in PlayerPrefs under a key made of the
 * kind and the world, so parts of one kind in one world share it. A purchase also records its kind
 * in a static list, which the later effects call plays from and empties. Tests store levels before
 * or after MakeWorld depending on whether they want creation, activation or an explicit refresh to
 * read them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "city/VenueUpLvItems.h"
#include "city/VenueUpLvManager.h"
#include "platform/device/Log.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "support/Fresh.h"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;

class Venue : public testing_support::Fresh {
 protected:
  // A world root with its manager and one character part per entry of
  // `looks` (the number of looks of that part).
  VenueUpLvManager& MakeWorld(WorldId world, const std::vector<int>& looks, bool active = true) {
    // Tests read the looks as soon as this function returns, without running a frame, so the
    // manager's start-up has to find its world and its parts already filled in. The guard spans
    // the whole build for that reason.
    platform::Scene::Construction build(*scene);
    GameObject& root = scene->CreateObject(WorldIdName(world));
    // Set before the manager is added, so that an inactive world has not yet shown its looks when
    // a test activates it.
    root.SetActive(active);
    auto& manager = root.AddComponent<VenueUpLvManager>();
    manager.scenesType = world;
    for (int count : looks) {
      GameObject& holder = scene->CreateObject("Character", &root);
      auto& part = holder.AddComponent<VenueUpLvItems>();
      part.venueType = venueType::character;
      for (int i = 0; i < count; ++i) {
        part.UpgradeItems.emplace_back(
            scene->CreateObject("Look_" + std::to_string(i + 1), &holder));
      }
      auto& effect =
          scene->CreateObject("Upgrade", &holder).AddComponent<platform::ParticleEffect>();
      // Keeps the effect silent at creation, so a playing effect in a test comes from the manager.
      effect.playOnAwake = false;
      part.UpgradeParticle = &effect;
      manager.venueUpLvItems.emplace_back(part);
    }
    return manager;
  }

  // The looks that are active, by level.
  static std::vector<int> Shown(const VenueUpLvItems& part) {
    // Returns a list rather than one level so that a comparison with {2} also fails when no look,
    // or a second one, is active.
    std::vector<int> levels;
    for (std::size_t i = 0; i < part.UpgradeItems.size(); ++i) {
      if (part.UpgradeItems[i]->activeSelf()) levels.push_back(static_cast<int>(i) + 1);
    }
    return levels;
  }

  static VenueUpLvItems& Part(VenueUpLvManager& manager, int i = 0) {
    return *manager.venueUpLvItems[i];
  }
};

TEST_F(Venue, AFreshWorldShowsTheFirstLookOfEveryPart) {
  VenueUpLvManager& manager = MakeWorld(WorldId::World_1, {3, 2});
  EXPECT_EQ(Shown(Part(manager, 0)), std::vector<int>{1});
  EXPECT_EQ(Shown(Part(manager, 1)), std::vector<int>{1});
}

TEST_F(Venue, AStoredLevelIsShownWhenTheManagerIsCreated) {
  PlayerPrefs::SetInt("character_World_1", 2);
  VenueUpLvManager& manager = MakeWorld(WorldId::World_1, {3});
  EXPECT_EQ(Shown(Part(manager)), std::vector<int>{2});
  EXPECT_EQ(manager.GetCurrentItemsLv(venueType::character), 2);
}

// An unset level counts as 1, so the two purchases go 1 to 2 to 3. The kind is listed once
// although it was bought twice.
TEST_F(Venue, EachPurchaseShowsTheNextLookAndRecordsTheKindOnce) {
  VenueUpLvManager& manager = MakeWorld(WorldId::World_1, {3});
  manager.UpgradeItems(venueType::character);
  EXPECT_EQ(PlayerPrefs::GetInt("character_World_1"), 2);
  EXPECT_EQ(Shown(Part(manager)), std::vector<int>{2});
  manager.UpgradeItems(venueType::character);
  EXPECT_EQ(Shown(Part(manager)), std::vector<int>{3});
  EXPECT_EQ(VenueUpLvManager::CurrentUpgradeTypeList(),
            std::vector<venueType>{venueType::character});

  // Other kinds leave the parts alone.
  manager.UpgradeItems(venueType::none);
  EXPECT_EQ(PlayerPrefs::GetInt("character_World_1"), 3);
}

TEST_F(Venue, APartAtItsLastLookStaysAndRecordsNothing) {
  PlayerPrefs::SetInt("character_World_1", 3);
  VenueUpLvManager& manager = MakeWorld(WorldId::World_1, {3});
  manager.UpgradeItems(venueType::character);
  EXPECT_EQ(PlayerPrefs::GetInt("character_World_1"), 3);
  EXPECT_EQ(Shown(Part(manager)), std::vector<int>{3});
  EXPECT_TRUE(VenueUpLvManager::CurrentUpgradeTypeList().empty());
}

// Both parts read and write character_World_1, and each adds one: a single purchase goes from 1 to
// 2 for the first part and to 3 for the second. Five looks keep both clear of the last-look limit.
TEST_F(Venue, EveryPartOfAKindRaisesTheSharedLevelByOne) {
  VenueUpLvManager& manager = MakeWorld(WorldId::World_1, {5, 5});
  manager.UpgradeItems(venueType::character);
  EXPECT_EQ(manager.GetCurrentItemsLv(venueType::character), 3);
}

TEST_F(Venue, UpgradeEffectsPlayOnceForTheKindsUpgradedSinceTheLastTime) {
  VenueUpLvManager& manager = MakeWorld(WorldId::World_1, {3, 3});
  Part(manager, 1).UpgradeParticle = nullptr;  // an unset effect is skipped
  platform::ParticleEffect& effect = *Part(manager, 0).UpgradeParticle;
  manager.UpgradeItems(venueType::character);
  manager.UpgradeItems(venueType::character);
  EXPECT_FALSE(effect.isPlaying());

  manager.UpgradeItemsParticle();
  EXPECT_TRUE(effect.isEmitting());
  EXPECT_TRUE(VenueUpLvManager::CurrentUpgradeTypeList().empty());

  // Silences the first play, so that the next call would have to start the effect anew; with the
  // list empty it doesn't.
  effect.Stop();
  effect.Clear();
  manager.UpgradeItemsParticle();
  EXPECT_FALSE(effect.isPlaying());
}

TEST_F(Venue, SwitchingToAnInactiveWorldShowsItsStoredLooksAtOnce) {
  VenueUpLvManager& world1 = MakeWorld(WorldId::World_1, {3});
  VenueUpLvManager& world2 = MakeWorld(WorldId::World_2, {3}, false);
  // Stored after both worlds are built, so the third look can appear only if activation reads the
  // level again.
  PlayerPrefs::SetInt("character_World_2", 3);
  EXPECT_EQ(VenueUpLvManager::Instances(), &world1);

  world1.gameObject().SetActive(false);
  world2.gameObject().SetActive(true);
  EXPECT_EQ(VenueUpLvManager::Instances(), &world2);
  EXPECT_EQ(Shown(Part(world2)), std::vector<int>{3});
  EXPECT_EQ(Shown(Part(world1)), std::vector<int>{1});
}

TEST_F(Venue, TheLevelKeyNamesTheManagersOwnWorld) {
  // The stored world differs from the manager's on purpose: the key must come from scenesType,
  // giving character_World_4.
  PlayerPrefs::SetString("SecenesType", "World_1");
  VenueUpLvManager& manager = MakeWorld(WorldId::World_4, {});
  manager.SetCurrentItemsLv(venueType::character);
  EXPECT_EQ(PlayerPrefs::GetInt("character_World_4"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("character_World_1"));
}

TEST_F(Venue, AStoredLevelWithoutALookFailsForThatPartOnly) {
  VenueUpLvManager& manager = MakeWorld(WorldId::World_1, {2, 4});
  // Written after creation, which therefore still sees level 1. Level 3 needs index 2, which the
  // part with two looks lacks and the part with four has.
  PlayerPrefs::SetInt("character_World_1", 3);
  EXPECT_THROW(Part(manager, 0).RefreshUpgrades(), std::out_of_range);

  platform::Log::Clear();
  // The same failure that throws from the part is caught here for each part: it becomes one logged
  // error and the second part is still refreshed.
  manager.RefreshUpgrades();
  EXPECT_EQ(Shown(Part(manager, 1)), std::vector<int>{3});
  ASSERT_EQ(platform::Log::Lines().size(), 1u);
  EXPECT_EQ(platform::Log::Lines()[0].level, platform::LogLevel::Error);
  EXPECT_NE(platform::Log::Lines()[0].text.find("level 3"), std::string::npos);
}

}  // namespace
