#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "city/CityOrnamentsManager.h"
#include "content/GameSceneFixture.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "platform/time/Time.h"
#include "tables/DataController.h"
#include "tables/GameLimits.h"
#include "ui/ItemButton.h"

namespace {

using content_testing::GameSceneTest;

constexpr int kUpgradeTop = GameLimits::kTopUpgradeLevel;
constexpr int kDecorationTop = GameLimits::kTopDecorationLevel;
constexpr int kPlayerLevelTop = GameLimits::kTopPlayerLevel;

// The model player of data/tables/README.md on the real scene: it claims
// each level-up plainly the moment the bar is full and buys the cheapest
// affordable upgrade or decoration at once (upgrades through the upgrade
// button's own purchase).
class ModelPlayer {
 public:
  explicit ModelPlayer(ItemButton& buttons) : buttons_(buttons) {}

  void Play() {
    ClaimLevelUp();
    while (BuyCheapest()) {
      if (!firstPurchase) firstPurchase = platform::Time::time();
    }
  }

  std::optional<double> firstPurchase;

 private:
  struct Offer {
    float price;
    std::optional<ItemType> upgrade;
    Ornamental decoration;
  };

  static PlayerProgress& Progress() { return PlayerProgress::Instance(); }
  static CoinsController& Wallet() { return CoinsController::Instance(); }

  void ClaimLevelUp() {
    const int level = Progress().PlayerLevel();
    if (level >= kPlayerLevelTop || Progress().LevelUpProgress() != 1.0f) return;
    const LevelUpData& row = DataController::Instance().LevelUpDataList.at(level);
    Wallet().TempCoins(0);
    Wallet().IncreaseCoins(static_cast<float>(row.LvExpectedReward), true);
    Progress().PlayerLevel(level + 1);
  }

  std::vector<Offer> Affordable() {
    const DataController& tables = DataController::Instance();
    const float coins = Wallet().Coins();
    std::vector<Offer> offers;
    const auto upgrade = [&](ItemType type, int level, float price) {
      if (level < kUpgradeTop && coins - price > 0)
        offers.push_back({price, type, Ornamental::none});
    };
    upgrade(ItemType::ToolsLevel, Progress().ToolsLevel(),
            tables.ToolsDataList.at(Progress().ToolsLevel()).LvPice);
    upgrade(ItemType::SpeedLevel, Progress().SpeedLevel(),
            tables.CitySpeedDataList.at(Progress().SpeedLevel()).LvPice);
    upgrade(ItemType::GarbageLevel, Progress().GarbageLevel(),
            tables.GarbageDataList.at(Progress().GarbageLevel()).LvPice);
    CityOrnamentsManager& decorations = CityOrnamentsManager::Current();
    for (Ornamental kind : {Ornamental::streetlamp, Ornamental::bus}) {
      const int level = decorations.GetCurrentItemsLv(kind);
      if (level >= kDecorationTop) continue;
      const float price = kind == Ornamental::streetlamp
                              ? tables.StreetlampDataList.at(level).LvPice
                              : tables.BusDataList.at(level).LvPice;
      if (coins >= price) offers.push_back({price, std::nullopt, kind});
    }
    return offers;
  }

  bool BuyCheapest() {
    const std::vector<Offer> offers = Affordable();
    if (offers.empty()) return false;
    const Offer* cheapest = &offers.front();
    for (const Offer& offer : offers) {
      if (offer.price < cheapest->price) cheapest = &offer;
    }
    if (cheapest->upgrade) {
      buttons_.LevelUpClick(*cheapest->upgrade);
    } else {
      Wallet().DecreaseCoins(cheapest->price, true);
      CityOrnamentsManager::Current().OrnamentalLvUp(cheapest->decoration);
    }
    return true;
  }

  ItemButton& buttons_;
};

class Pacing : public GameSceneTest {};

// The curve the tables promise a player without videos: the first purchase
// within a minute and player level 15 (which opens World_2) within 80
// minutes, but not so soon that a player with every video, who fills the
// bar twice as fast, gets there in less than 20.
TEST_F(Pacing, PlayWithoutVideosReachesLevelFifteenWithinEightyMinutes) {
  Build();
  auto& buttons = scene->CreateObject("Buttons").AddComponent<ItemButton>();
  ModelPlayer player(buttons);
  constexpr int kLimit = 80 * 60 * kFramesPerSecond;
  std::optional<double> levelFifteen;
  for (int frame = 0; frame < kLimit && !levelFifteen; ++frame) {
    Frame();
    player.Play();
    if (PlayerProgress::Instance().PlayerLevel() >= 15) {
      levelFifteen = platform::Time::time();
    }
  }
  ASSERT_TRUE(player.firstPurchase);
  // The figures of the run (--gtest_output=xml shows them).
  RecordProperty("firstPurchaseSeconds", static_cast<int>(*player.firstPurchase));
  if (levelFifteen) RecordProperty("levelFifteenSeconds", static_cast<int>(*levelFifteen));
  EXPECT_LT(*player.firstPurchase, 60.0);
  ASSERT_TRUE(levelFifteen) << "level 15 not reached in 80 minutes";
  EXPECT_GT(*levelFifteen, 30.0 * 60.0);
}

}  // namespace
