#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "city/CityGarbageItem.h"
#include "city/CityObjTools.h"
#include "content/CityLayout.h"
#include "content/GameSceneFixture.h"
#include "content/GarbageContent.h"
#include "core/CoinsController.h"
#include "core/CountdownTimeController.h"
#include "core/PlayerProgress.h"
#include "platform/device/Log.h"
#include "platform/physics/Collider.h"
#include "platform/ui/TextMesh.h"
#include "tables/DataController.h"

namespace {

using content_testing::GameSceneTest;
using platform::GameObject;
using platform::Ref;

constexpr int kSecondFrames = GameSceneTest::kFramesPerSecond;
// Once a tile's centre is this far left, every item on it has left the cleaner.
constexpr float kPastTheCleaner =
    -content::layout::kTileHalfLength - content::layout::kCleanerSize.x;

// Follows a running city frame by frame: the tiles, the items swept up, the
// payouts (each shows one floating number) and how long numbers live.
class CityWatch {
 public:
  explicit CityWatch(int garbageLevel) : garbageLevel_(garbageLevel) {}

  void Observe(long frame) {
    CityObjTools& city = *CityObjTools::Instances();
    for (const auto& tile : city.CityTileList) {
      if (tile && tile->serial() >= nextTileSerial_) Follow(*tile);
    }
    for (Tile& tile : tiles_) {
      if (!tile.object) continue;
      for (Item& item : tile.items) {
        if (item.touched || item.box->enabled()) continue;
        item.touched = true;
        if (item.garbage->garbageLv <= garbageLevel_) pickups.push_back(frame);
      }
      if (!tile.first && !tile.judged &&
          tile.object->transform().localPosition.x < kPastTheCleaner) {
        Judge(tile);
      }
    }
    for (const auto& number : city.NumberListPool) {
      if (!number || number->serial() < nextNumberSerial_) continue;
      nextNumberSerial_ = number->serial() + 1;
      numberBorn[number->serial()] = frame;
      payouts.push_back(frame);
      texts.push_back(number->children().front()->GetComponent<platform::TextMesh>()->text);
    }
  }

  std::vector<long> pickups;
  std::vector<long> payouts;
  std::vector<std::string> texts;
  std::map<std::uint64_t, long> numberBorn;
  int tilesSeen = 0;
  int tilesJudged = 0;

 private:
  struct Item {
    Ref<CityGarbageItem> garbage;
    platform::BoxCollider* box;
    bool touched = false;
  };
  struct Tile {
    Ref<GameObject> object;
    bool first = false;
    bool judged = false;
    std::vector<Item> items;
  };

  void Follow(GameObject& tile) {
    nextTileSerial_ = tile.serial() + 1;
    Tile followed{tile, tilesSeen == 0, false, {}};
    for (CityGarbageItem* item : tile.GetComponentsInChildren<CityGarbageItem>()) {
      followed.items.push_back({item, item->gameObject().GetComponent<platform::BoxCollider>()});
    }
    tiles_.push_back(followed);
    ++tilesSeen;
  }

  // Every item has met the cleaner: those the garbage level allows are swept
  // away, the others lie where they were, unpaid.
  void Judge(Tile& tile) {
    tile.judged = true;
    ++tilesJudged;
    for (const Item& item : tile.items) {
      EXPECT_FALSE(item.box->enabled()) << "every item is touched once";
      const bool allowed = item.garbage->garbageLv <= garbageLevel_;
      EXPECT_EQ(item.garbage->transform().localScale.x, allowed ? 0.0f : 1.0f)
          << "item of level " << item.garbage->garbageLv << " at garbage level " << garbageLevel_;
    }
  }

  int garbageLevel_;
  std::uint64_t nextTileSerial_ = 0;
  std::uint64_t nextNumberSerial_ = 0;
  std::vector<Tile> tiles_;
};

class CityRun : public GameSceneTest {};

TEST_F(CityRun, TenMinutesOfWorldOneFromAFreshSave) {
  Build();
  const float scroll = ScrollPerFrame();
  const int garbageLevel = PlayerProgress::Instance().GarbageLevel();
  CityWatch watch(garbageLevel);
  std::size_t fewestTiles = 99;
  std::size_t mostTiles = 0;
  std::size_t mostObjectsEarly = 0;
  std::size_t mostObjectsLate = 0;
  std::size_t mostNumbers = 0;
  constexpr long kFrames = 10L * 60L * kSecondFrames;

  for (long frame = 1; frame <= kFrames; ++frame) {
    Frame();
    watch.Observe(frame);
    const auto& tiles = City().CityTileList;
    // The first tile asks for the second as soon as it has moved.
    if (frame >= 2) fewestTiles = std::min(fewestTiles, tiles.size());
    mostTiles = std::max(mostTiles, tiles.size());
    for (std::size_t i = 1; i < tiles.size(); ++i) {
      ASSERT_TRUE(tiles[i - 1] && tiles[i]) << "a removed tile stays listed";
      const float spacing =
          tiles[i]->transform().localPosition.x - tiles[i - 1]->transform().localPosition.x;
      // Contacts are found once a frame: a tile follows the one before it
      // one or two frames' scroll late, never early.
      ASSERT_GE(spacing, content::layout::kTileLength - 0.02f) << "frame " << frame;
      ASSERT_LE(spacing, content::layout::kTileLength + 2.0f * scroll + 0.02f) << "frame " << frame;
    }
    std::size_t& mostObjects = frame <= kFrames / 2 ? mostObjectsEarly : mostObjectsLate;
    mostObjects = std::max(mostObjects, scene->objects().size());
    mostNumbers = std::max(mostNumbers, City().NumberListPool.size());
    for (const auto& number : City().NumberListPool) {
      ASSERT_LE(frame - watch.numberBorn.at(number->serial()),
                content::kFloatingNumberSeconds * kSecondFrames + 1)
          << "a floating number outlives its animation";
    }
  }

  EXPECT_LE(mostTiles, 4u);
  EXPECT_GE(fewestTiles, 2u);
  // The city moved 600 s × 60 × scroll; a tile passes every 153 of it.
  EXPECT_GE(watch.tilesSeen, static_cast<int>(kFrames * scroll / content::layout::kTileLength));
  EXPECT_GT(watch.tilesJudged, 30);
  EXPECT_LE(mostObjectsLate, mostObjectsEarly) << "the scene grows as it runs";
  EXPECT_LE(mostNumbers, 3u);

  // Every pickup pays one second later, one payout each, at the tool price.
  std::vector<long> due;
  for (long pickup : watch.pickups) {
    if (pickup + kSecondFrames <= kFrames) due.push_back(pickup + kSecondFrames);
  }
  EXPECT_EQ(watch.payouts, due);
  EXPECT_GT(watch.payouts.size(), 60u);
  const std::string price = "+" + CoinsController::GetCoinUnitNumber(ToolValue());
  EXPECT_TRUE(std::all_of(watch.texts.begin(), watch.texts.end(),
                          [&](const std::string& text) { return text == price; }));
  EXPECT_GE(CoinsController::Instance().Coins(),
            static_cast<float>(watch.payouts.size()) * ToolValue() - 0.01f);

  for (const auto& line : platform::Log::Lines()) {
    EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
  }
}

TEST_F(CityRun, DoubleIncomeDoublesEveryPayoutWhileItRuns) {
  // The tools price differs from the speed row's, so the cars' end-point
  // bonus (the speed row's price) is told apart from the garbage payouts.
  StoreLevels(3, 1, 6);
  Build();
  const float single = DataController::Instance().ToolsDataList.at(3).BasePrice;
  const float carBonus = DataController::Instance().ToolsDataList.at(1).BasePrice;
  ASSERT_NE(single, carBonus);
  CityWatch watch(6);
  int doubledPayouts = 0;
  int plainPayouts = 0;

  for (long frame = 1; frame <= 150L * kSecondFrames; ++frame) {
    if (frame == 60L * kSecondFrames)
      CountdownTimeController::Instances()->OnStartTime(TimeType::FiveMinutes);
    const float before = CoinsController::Instance().Coins();
    const std::size_t paid = watch.payouts.size();
    Frame();
    watch.Observe(frame);
    const bool doubled = CountdownTimeController::Off();
    const int payouts = static_cast<int>(watch.payouts.size() - paid);
    const float multiple = doubled ? 2.0f : 1.0f;
    (doubled ? doubledPayouts : plainPayouts) += payouts;
    for (std::size_t i = paid; i < watch.texts.size(); ++i) {
      EXPECT_EQ(watch.texts[i], "+" + CoinsController::GetCoinUnitNumber(single * multiple));
    }
    // What is left after the payouts is a whole number of car bonuses.
    const float rest = CoinsController::Instance().Coins() - before - payouts * single * multiple;
    const float bonuses = rest / (carBonus * multiple);
    ASSERT_NEAR(bonuses, std::round(bonuses), 1e-3f) << "frame " << frame;
    ASSERT_GE(std::round(bonuses), 0.0f) << "frame " << frame;
  }
  EXPECT_GT(plainPayouts, 20);
  EXPECT_GT(doubledPayouts, 20);

  // Tiles made while the double income runs show its sign.
  GameObject& newest = *City().CityTileList.back();
  int shown = 0;
  for (GameObject* child : newest.children()) {
    if (GameObject* sign = child->FindChild("Tip_Income"); sign && sign->activeSelf()) ++shown;
  }
  EXPECT_EQ(shown, 2);
}

}  // namespace
