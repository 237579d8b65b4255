/*
 * Drives the decoration shop popup through its buttons and checks the drawn texts, the stored
 * levels and the coin balance after each tap. The fixture installs small price tables, then builds
 * a closed popup with one row per kind, so a test first stores levels and coins and then calls
 * Open. A tap goes from the button through the row's OnClick, which reads and changes state held
 * outside the popup: levels in PlayerPrefs and coins in CoinsController. Expected prices and
 * bonuses come from the same rows that were installed, so changing a number in the tables moves
 * both sides of a comparison together.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "city/CityOrnamentsManager.h"
#include "core/CoinsController.h"
#include "effects/Shake.h"
#include "platform/scene/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/CaseName.h"
#include "support/Fresh.h"
#include "support/TableFiles.h"
#include "tables/DataController.h"
#include "tables/GameLimits.h"
#include "ui/OrnamentalItem.h"
#include "ui/OrnamentalPopUp.h"
#include "ui/RefusedFlash.h"

namespace {

using platform::GameObject;
using platform::PlayerPrefs;
using testing_support::Row;

// Level, price of the next level, income interval or scroll bonus, bonus value.
const std::vector<Row> kStreetlampRows = {{1, 1000.0f, 0.0f, 0.0f},
                                          {2, 2000.0f, 0.02f, 2.5f},
                                          {3, 3000.0f, 0.04f, 10.0f},
                                          {4, 4000.0f, 0.07f, 35.0f},
                                          {5, 5000.0f, 0.1f, 50.0f}};
// Same columns as the streetlamp rows, but here the third one falls as the level rises, from 30
// down to 10.
const std::vector<Row> kBusRows = {{1, 1500.0f, 30.0f, 13.2f},
                                   {2, 2500.0f, 25.0f, 80.8f},
                                   {3, 3500.0f, 20.0f, 316.0f},
                                   {4, 4500.0f, 15.0f, 963.0f},
                                   {5, 5500.0f, 10.0f, 2350.0f}};

// Every kind except the bus, Ornamental::none included, gets the streetlamp rows.
const std::vector<Row>& RowsOf(Ornamental kind) {
  return kind == Ornamental::bus ? kBusRows : kStreetlampRows;
}
// Level n sits at index n - 1, so Price(bus, 3) reads the third bus row and gives 3500. Levels
// outside 1 to 5 would index past the rows, and the cell has to be written as a float literal
// because std::get throws for another type.
float Price(Ornamental kind, int level) {
  return std::get<float>(RowsOf(kind)[level - 1][1]);
}
float Bonus(Ornamental kind, int level) {
  return std::get<float>(RowsOf(kind)[level - 1][3]);
}
// The suffix has to match the world given to CityOrnamentsManager in the fixture, or the tests
// would store levels under a key the popup does not read.
std::string LevelKey(Ornamental kind) {
  return OrnamentalName(kind) + "_World_1";
}

// One row of the shop as the popup holds it.
struct ShopRow {
  // These are plain pointers to components attached to scene objects; the row does not delete
  // them.
  OrnamentalItem* item = nullptr;
  platform::Text* level = nullptr;
  platform::Text* price = nullptr;
  // Attached to the price label's object, so it is the price that shakes on a refusal and not the
  // whole row.
  Shake* shake = nullptr;
  platform::Button* buy = nullptr;
};

// World 1's decoration levels and the closed shop popup with its two bonus
// labels and a row for each decoration kind.
class DecorationShop : public testing_support::Fresh {
 protected:
  DecorationShop() {
    // Both tables go in before DataController's Init, so they are in place when it runs.
    testing_support::InstallTable("LeevelStreetlampUpgrades_Decoration", kStreetlampRows);
    testing_support::InstallTable("LeevelBusUpgrades_Stands", kBusRows);
    DataController::Instance().Init();
    scene->CreateObject("World_1").AddComponent<CityOrnamentsManager>().scenesType =
        WorldId::World_1;

    // Lives until the constructor returns, so the popup and both MakeRow calls fall within its
    // scope.
    platform::Scene::Construction build(*scene);
    popupObject = &scene->CreateObject("OrnamentalPopUp");
    // Made inactive before the components are added, so the popup starts closed and Open is its
    // first activation.
    popupObject->SetActive(false);
    popup = &popupObject->AddComponent<OrnamentalPopUp>();
    popup->BusText = scene->CreateObject("BusText", popupObject).AddComponent<platform::Text>();
    popup->TaxiText = scene->CreateObject("TaxiText", popupObject).AddComponent<platform::Text>();
    streetlamp = MakeRow(Ornamental::streetlamp);
    bus = MakeRow(Ornamental::bus);
  }

  ShopRow MakeRow(Ornamental kind) {
    ShopRow row;
    GameObject& object = scene->CreateObject("Row_" + OrnamentalName(kind), popupObject);
    row.item = &object.AddComponent<OrnamentalItem>();
    row.item->OrnamentalType = kind;
    row.level = &scene->CreateObject("Lv", &object).AddComponent<platform::Text>();
    GameObject& price = scene->CreateObject("LvPrice", &object);
    row.price = &price.AddComponent<platform::Text>();
    row.shake = &price.AddComponent<Shake>();
    price.AddComponent<RefusedFlash>();
    GameObject& button = scene->CreateObject("LvBttton", &object);
    row.buy = &button.AddComponent<platform::Button>();
    // The item pointer is copied into the listener. Capturing the local row by reference would
    // leave it dangling once MakeRow returns.
    row.buy->onClick.AddListener([item = row.item] { item->OnClick(); });
    row.item->Lv = row.level;
    row.item->LvPrice = row.price;
    row.item->LvButton = row.buy;
    // The refusal test looks for this same name as the button image's material.
    row.item->NoColor = "Grey";
    button.AddComponent<platform::Image>();
    return row;
  }

  ShopRow& RowOf(Ornamental kind) { return kind == Ornamental::bus ? bus : streetlamp; }

  // Runs one frame after activation, so the tests read texts that have already been drawn.
  void Open() {
    popupObject->SetActive(true);
    Run(1);
  }
  void Close() {
    popupObject->SetActive(false);
    Run(1);
  }

  static void StoreLevel(Ornamental kind, int level) { PlayerPrefs::SetInt(LevelKey(kind), level); }
  // The default of 1 means a kind that was never stored also reads as level 1.
  static int StoredLevel(Ornamental kind) { return PlayerPrefs::GetInt(LevelKey(kind), 1); }
  static float Balance() { return CoinsController::Instance().Coins(); }
  static void SetBalance(float coins) { CoinsController::Instance().Coins(coins); }

  GameObject* popupObject = nullptr;
  OrnamentalPopUp* popup = nullptr;
  ShopRow streetlamp;
  ShopRow bus;
};

TEST_F(DecorationShop, EachRowShowsItsKindsLevelAndThePriceOfItsNextLevel) {
  StoreLevel(Ornamental::bus, 3);
  Open();
  EXPECT_EQ(streetlamp.level->text, "Lv.1");
  // The expected text uses the game's own formatter, so this checks which price is shown and not
  // how numbers are written.
  EXPECT_EQ(streetlamp.price->text,
            CoinsController::GetCoinUnitNumber(Price(Ornamental::streetlamp, 1)));
  EXPECT_TRUE(streetlamp.buy->interactable);
  EXPECT_EQ(bus.level->text, "Lv.3");
  EXPECT_EQ(bus.price->text, CoinsController::GetCoinUnitNumber(Price(Ornamental::bus, 3)));
  EXPECT_TRUE(bus.buy->interactable);
}

TEST_F(DecorationShop, ABalanceEqualToThePriceBuysTheLevelAndEmptiesTheWallet) {
  SetBalance(Price(Ornamental::streetlamp, 1));
  Open();
  std::vector<float> announced;
  // Added after the balance is set, so only announcements from the purchase onwards are recorded.
  // The test checks the last value and leaves their number open.
  CoinsController::Instance().CoinsCounterChangeEvent().Add(
      [&](float coins) { announced.push_back(coins); });

  streetlamp.buy->Click();
  EXPECT_EQ(Balance(), 0.0f);
  EXPECT_EQ(StoredLevel(Ornamental::streetlamp), 2);
  EXPECT_EQ(StoredLevel(Ornamental::bus), 1);
  ASSERT_FALSE(announced.empty());
  EXPECT_EQ(announced.back(), 0.0f);
  EXPECT_EQ(streetlamp.level->text, "Lv.2");
  EXPECT_EQ(streetlamp.price->text,
            CoinsController::GetCoinUnitNumber(Price(Ornamental::streetlamp, 2)));
  EXPECT_FALSE(streetlamp.shake->isAnim());
}

TEST_F(DecorationShop, ABalanceOneBelowThePriceGreysTheButtonFlashesThePriceAndBuysNothing) {
  // The level 2 price is 2500, so the balance is 2499, the largest whole amount that must be
  // refused.
  const float balance = Price(Ornamental::bus, 2) - 1;
  StoreLevel(Ornamental::bus, 2);
  SetBalance(balance);
  Open();
  // Taken before the tap, to prove both that the colour changes and that it returns to exactly
  // this value.
  const platform::Color ink = bus.price->color;
  Run(1);
  EXPECT_EQ(bus.buy->gameObject().GetComponent<platform::Image>()->material, "Grey");

  bus.buy->Click();
  EXPECT_TRUE(bus.shake->isAnim());
  EXPECT_FALSE(streetlamp.shake->isAnim());
  EXPECT_NE(bus.price->color, ink) << "red for a moment";
  EXPECT_EQ(Balance(), balance);
  EXPECT_EQ(StoredLevel(Ornamental::bus), 2);
  EXPECT_EQ(bus.level->text, "Lv.2");
  EXPECT_TRUE(bus.buy->interactable) << "still answers a tap";
  Run(60);
  EXPECT_EQ(bus.price->color, ink);

  // With 2501 coins the grey goes on the next frame, without closing the popup or tapping again.
  SetBalance(Price(Ornamental::bus, 2) + 1);
  Run(1);
  EXPECT_EQ(bus.buy->gameObject().GetComponent<platform::Image>()->material, "");
}

class TopLevel : public DecorationShop, public testing::WithParamInterface<Ornamental> {};

TEST_P(TopLevel, ThePurchaseThatReachesFiveShowsMaxAndDisablesTheButton) {
  const Ornamental kind = GetParam();
  ShopRow& row = RowOf(kind);
  StoreLevel(kind, 4);
  // Ten times the price leaves nine after one purchase, for example 36000 of 40000 for the
  // streetlamp. The second tap could therefore be paid for, and only the disabled button explains
  // the unchanged balance.
  SetBalance(10 * Price(kind, 4));
  Open();

  row.buy->Click();
  const float left = 9 * Price(kind, 4);
  EXPECT_EQ(Balance(), left);
  EXPECT_EQ(StoredLevel(kind), GameLimits::kTopDecorationLevel);
  EXPECT_EQ(row.level->text, "Lv.5");
  EXPECT_EQ(row.price->text, "Max");
  EXPECT_FALSE(row.buy->interactable);

  // No sixth level: the tap does not reach the row, and the popup opens on Max.
  row.buy->Click();
  EXPECT_EQ(StoredLevel(kind), GameLimits::kTopDecorationLevel);
  EXPECT_EQ(Balance(), left);
  // Reopening shows that Max is also drawn from the stored level, not just as a result of the
  // purchase.
  Close();
  Open();
  EXPECT_EQ(row.price->text, "Max");
  EXPECT_FALSE(row.buy->interactable);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, TopLevel,
                         testing::Values(Ornamental::streetlamp, Ornamental::bus),
                         [](const testing::TestParamInfo<Ornamental>& info) {
                           return OrnamentalName(info.param);
                         });

struct BonusCase {
  int streetlamp;
  int bus;
  std::string speedText;  // the streetlamp's bonus as the popup writes it
  friend void PrintTo(const BonusCase& c, std::ostream* os) {
    *os << "streetlamp " << c.streetlamp << ", bus " << c.bus;
  }
};

class BonusTexts : public DecorationShop, public testing::WithParamInterface<BonusCase> {};

// The bus level feeds BusText, while TaxiText shows the streetlamp's bonus despite its name.
TEST_P(BonusTexts, FollowEachKindsOwnLevel) {
  const BonusCase& c = GetParam();
  StoreLevel(Ornamental::streetlamp, c.streetlamp);
  StoreLevel(Ornamental::bus, c.bus);
  Open();
  EXPECT_EQ(popup->BusText->text,
            "Bonus +" + CoinsController::GetCoinUnitNumber(Bonus(Ornamental::bus, c.bus)));
  EXPECT_EQ(popup->TaxiText->text, c.speedText);
}

// Three of the cases give the two kinds different levels, so swapping them would show. The texts
// also fix the number format: 2.5 keeps its decimal, while 10.0 is written as 10.
INSTANTIATE_TEST_SUITE_P(Levels, BonusTexts,
                         testing::Values(BonusCase{1, 5, "Speed +0%"},
                                         BonusCase{2, 1, "Speed +2.5%"},
                                         BonusCase{3, 3, "Speed +10%"},
                                         BonusCase{5, 2, "Speed +50%"}),
                         testing_support::PrintedName());

TEST_F(DecorationShop, BonusTextsAreWrittenWhenThePopupOpensNotAfterAPurchase) {
  // 1000 plus 1500 pays for exactly one level of each kind.
  SetBalance(Price(Ornamental::streetlamp, 1) + Price(Ornamental::bus, 1));
  Open();
  const std::string busBefore = popup->BusText->text;
  const std::string speedBefore = popup->TaxiText->text;

  streetlamp.buy->Click();
  bus.buy->Click();
  // Without these two purchases the unchanged texts below would prove nothing, so the test stops
  // here if either failed.
  ASSERT_EQ(StoredLevel(Ornamental::streetlamp), 2);
  ASSERT_EQ(StoredLevel(Ornamental::bus), 2);
  EXPECT_EQ(popup->BusText->text, busBefore);
  EXPECT_EQ(popup->TaxiText->text, speedBefore);

  Close();
  Open();
  EXPECT_EQ(popup->BusText->text,
            "Bonus +" + CoinsController::GetCoinUnitNumber(Bonus(Ornamental::bus, 2)));
  EXPECT_EQ(popup->TaxiText->text, "Speed +2.5%");
}

TEST_F(DecorationShop, ARowOfNoDecorationKindNeitherDrawsNorSells) {
  ShopRow& row = streetlamp;
  row.item->OrnamentalType = Ornamental::none;
  // A marker text that any drawing of the row would overwrite.
  row.level->text = "unset";
  // Far above every price in the tables, so a lack of coins cannot be why nothing is sold.
  SetBalance(1e6f);
  Open();
  row.buy->Click();
  EXPECT_EQ(row.level->text, "unset");
  EXPECT_EQ(Balance(), 1e6f);
  EXPECT_EQ(StoredLevel(Ornamental::streetlamp), 1);
}

}  // namespace
