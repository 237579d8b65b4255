/*
 * Checks how tiles open, close and place tip signs from one queue of Ids that the world's
 * CityObjTools holds. The fixture makes that registry first, then builds tiles by hand; a test
 * runs a frame, changes the queue through a tile and compares it with the signs' active flags and
 * local positions. The queue is shared but the signs belong to their tile, so a tile that was not
 * told of a change shows it at its own refresh. The parameterised suite sets boosts up before the
 * tile exists and checks which Ids the new tile queues.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "city/CityItemsTips.h"
#include "city/CityObjTools.h"
#include "city/CityTile.h"
#include "core/CountdownTimeController.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "support/Fresh.h"
#include "ui/SpeedRewardController.h"

namespace {

using platform::GameObject;

const glm::vec3 kFirstPlace{-0.35f, 0.1f, 0.0f};
const glm::vec3 kSecondPlace{-1.43f, 0.1f, 0.0f};
const glm::vec3 kThirdPlace{-2.5f, 0.1f, 0.0f};

// A world's registry (holding the shared tip queue) and tiles made by hand,
// each with sets of signs whose entry k carries Id k + 1.
class TipSigns : public testing_support::Fresh {
 protected:
  TipSigns() {
    tools = &scene->CreateObject("World_1").AddComponent<CityObjTools>();
    tools->CityObj.push_back({"Tile", nullptr});
  }

  CityTile& MakeTile(const std::string& name, int sets, int signs) {
    platform::Scene::Construction build(*scene);
    GameObject& tile = scene->CreateObject(name);
    auto& city = tile.AddComponent<CityTile>();
    for (int s = 0; s < sets; ++s) {
      GameObject& holder = scene->CreateObject("Tips", &tile);
      auto& tips = holder.AddComponent<CityItemsTips>();
      for (int id = 1; id <= signs; ++id) {
        GameObject& sign = scene->CreateObject("Sign_" + std::to_string(id), &holder);
        // Ids count from 1 while the enum values and list indexes count from 0: Id 2 gets enum
        // value 1 and lands at index 1.
        tips.ItemsTips.push_back({id, static_cast<ItemsTips>(id - 1), &sign});
      }
      city.CityItemsTips.emplace_back(tips);
    }
    return city;
  }

  // Relies on MakeTile having added the Ids in order, so that Id k is at index k - 1. Nothing is
  // range-checked: `id` must lie in 1..signs and `set` below the tile's number of sets.
  static GameObject& Sign(CityTile& city, int id, int set = 0) {
    return *city.CityItemsTips[set]->ItemsTips[id - 1].Tips;
  }

  // Compares axis by axis because EXPECT_FLOAT_EQ allows rounding, where glm's == would be exact.
  // The place is local, relative to the sign's holder.
  static void ExpectShownAt(GameObject& sign, const glm::vec3& place) {
    EXPECT_TRUE(sign.activeSelf()) << sign.name();
    const glm::vec3 at = sign.transform().localPosition;
    for (int axis = 0; axis < 3; ++axis) EXPECT_FLOAT_EQ(at[axis], place[axis]) << sign.name();
  }

  CityObjTools* tools = nullptr;
};

TEST_F(TipSigns, OpeningQueuesATipAtTheBackAndPlacesEverySignByItsQueuePosition) {
  CityTile& city = MakeTile("Tile", 1, 3);
  Run(1);
  city.OpenItemsTips(2);
  city.OpenItemsTips(1);
  // The index in the queue, not the Id, picks the place: Id 2 is at index 0 and takes x = -0.35,
  // Id 1 is at index 1 and takes x = -1.43.
  EXPECT_EQ(tools->ItemsTipsQueue, (std::vector<int>{2, 1}));
  ExpectShownAt(Sign(city, 2), kFirstPlace);
  ExpectShownAt(Sign(city, 1), kSecondPlace);
  EXPECT_FALSE(Sign(city, 3).activeSelf());

  // Opening an open tip moves it to the back.
  city.OpenItemsTips(2);
  EXPECT_EQ(tools->ItemsTipsQueue, (std::vector<int>{1, 2}));
  ExpectShownAt(Sign(city, 1), kFirstPlace);
  ExpectShownAt(Sign(city, 2), kSecondPlace);

  city.OpenItemsTips(3);
  ExpectShownAt(Sign(city, 3), kThirdPlace);
}

TEST_F(TipSigns, ClosingHidesTheSignAndMovesUpTheOthers) {
  CityTile& city = MakeTile("Tile", 1, 2);
  Run(1);
  city.OpenItemsTips(1);
  city.OpenItemsTips(2);

  // Closing the front entry turns {1, 2} into {2}, so sign 2 drops from index 1 to index 0 and
  // must be placed again.
  city.CloseItemsTips(1);
  EXPECT_FALSE(Sign(city, 1).activeSelf());
  EXPECT_EQ(tools->ItemsTipsQueue, std::vector<int>{2});
  ExpectShownAt(Sign(city, 2), kFirstPlace);

  city.CloseItemsTips(2);
  EXPECT_TRUE(tools->ItemsTipsQueue.empty());
  EXPECT_FALSE(Sign(city, 2).activeSelf());
}

// Id 3 would need index 2 in a set of two signs. Opening ignores it and leaves the queue alone,
// whereas closing throws, so a caller can't treat the two calls alike.
TEST_F(TipSigns, ATipBeyondTheSetsSignsIsNotOpened) {
  CityTile& city = MakeTile("Tile", 1, 2);
  Run(1);
  city.OpenItemsTips(3);
  EXPECT_TRUE(tools->ItemsTipsQueue.empty());
  EXPECT_THROW(city.CloseItemsTips(3), std::out_of_range);
}

TEST_F(TipSigns, RefreshingHidesEverySignOfAnEmptyQueueAndLeavesUnqueuedOnesOtherwise) {
  CityTile& city = MakeTile("Tile", 1, 3);
  Run(1);
  CityItemsTips& tips = *city.CityItemsTips[0];
  Sign(city, 3).SetActive(true);
  tips.RefreshPos();
  EXPECT_FALSE(Sign(city, 3).activeSelf());

  // With something queued, a refresh touches the signs the queue names and leaves sign 3 as it
  // was. Closing therefore has to hide its own sign; a refresh would not do it while other tips
  // are open.
  tools->ItemsTipsQueue = {1};
  Sign(city, 3).SetActive(true);
  tips.RefreshPos();
  ExpectShownAt(Sign(city, 1), kFirstPlace);
  EXPECT_TRUE(Sign(city, 3).activeSelf());
}

TEST_F(TipSigns, QueuePositionsBeyondTheThirdSitAtTheOrigin) {
  EXPECT_EQ(CityItemsTips::GetObtainPosition(0), kFirstPlace);
  EXPECT_EQ(CityItemsTips::GetObtainPosition(1), kSecondPlace);
  EXPECT_EQ(CityItemsTips::GetObtainPosition(2), kThirdPlace);
  EXPECT_EQ(CityItemsTips::GetObtainPosition(3), glm::vec3(0.0f));
  EXPECT_EQ(CityItemsTips::GetObtainPosition(-1), glm::vec3(0.0f));
}

struct CreationCase {
  std::string name;
  bool speedBoostRunning;
  float minuteRewardSeconds;
  std::vector<int> queue;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
  // instead of the struct's raw bytes.
  friend void PrintTo(const CreationCase& c, std::ostream* os) { *os << c.name; }
};

class NewTipSigns : public TipSigns, public testing::WithParamInterface<CreationCase> {};

// The order matters: the boost flag and the stored seconds are set, then the countdown is created,
// and the tile comes last, because it fills the queue from the boosts it finds. Id 1 stands for
// the speed boost and Id 2 for the double income, so both together give {1, 2}.
TEST_P(NewTipSigns, ShowTheTipsOfTheBoostsRunning) {
  const CreationCase& c = GetParam();
  SpeedRewardController::SetMaxSpeedTag(c.speedBoostRunning);
  platform::PlayerPrefs::SetFloat("MinuteReward_World_1", c.minuteRewardSeconds);
  scene->CreateObject("Countdown").AddComponent<CountdownTimeController>();

  CityTile& city = MakeTile("Tile", 1, 2);
  Run(1);
  EXPECT_EQ(tools->ItemsTipsQueue, c.queue);
  for (int id = 1; id <= 2; ++id) {
    const auto queued = std::find(c.queue.begin(), c.queue.end(), id);
    EXPECT_EQ(Sign(city, id).activeSelf(), queued != c.queue.end()) << "sign " << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Boosts, NewTipSigns,
                         testing::Values(CreationCase{"None", false, 0.0f, {}},
                                         CreationCase{"SpeedBoost", true, 0.0f, {1}},
                                         CreationCase{"DoubleIncome", false, 120.0f, {2}},
                                         CreationCase{"Both", true, 120.0f, {1, 2}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TipSigns, OnlyTheNewestTileIsToldOthersFollowTheSharedQueueWhenTheyRefresh) {
  CityTile& older = MakeTile("Older", 1, 2);
  CityTile& newer = MakeTile("Newer", 2, 2);
  Run(1);
  ASSERT_EQ(CityTile::Instances(), &newer);

  CityTile::Instances()->OpenItemsTips(2);
  ExpectShownAt(Sign(newer, 2, 0), kFirstPlace);
  ExpectShownAt(Sign(newer, 2, 1), kFirstPlace);
  EXPECT_FALSE(Sign(older, 2).activeSelf());

  // The older tile gets no open call of its own; Id 2 is already at index 0 of the shared queue,
  // and the refresh alone brings its sign up.
  older.CityItemsTips[0]->RefreshPos();
  ExpectShownAt(Sign(older, 2), kFirstPlace);

  // A tile created later picks the queue up.
  CityTile& later = MakeTile("Later", 1, 2);
  Run(1);
  ExpectShownAt(Sign(later, 2), kFirstPlace);
  EXPECT_FALSE(Sign(later, 1).activeSelf());
}

}  // namespace
