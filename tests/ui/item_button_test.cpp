/*
 * Drives the tools, speed and garbage upgrade buttons of a built scene and checks what a tap does
 * to the stored level, the wallet, the labels, the grey background and the analytics log. The
 * kinds share one table of accessors, so the same test body can run for each of them. The fixtures
 * build on one another: the buttons alone, then a city with a venue, then tiles with garbage
 * items. A tap's effect on level and balance is read at once, while the grey background is read
 * after a frame has run. Wallet, progress and tables are singletons, so a test sets the balance,
 * level or world it needs before tapping.
 */
#include "ui/ItemButton.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "city/CityGarbageItem.h"
#include "city/CityGarbageManager.h"
#include "city/CityObjTools.h"
#include "city/VenueUpLvItems.h"
#include "city/VenueUpLvManager.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "core/StoreKeys.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "support/FacadeScene.h"
#include "tables/DataController.h"
#include "tables/GameLimits.h"
#include "ui/RefusedFlash.h"

namespace {

using platform::AnalyticsRecord;
using platform::GameObject;
using platform::PlayerPrefs;
using platform::Ref;

// MakeButton hands this to the button and Grey compares the background's material with it, so both
// must use the same constant.
constexpr const char* kGrey = "UI/NoColor";
constexpr int kTopLevel = GameLimits::kTopUpgradeLevel;

PlayerProgress& Progress() {
  return PlayerProgress::Instance();
}
CoinsController& Wallet() {
  return CoinsController::Instance();
}

// Everything that differs by kind, as the balance tables and the store hold it.
struct KindCase {
  // Doubles as an index: Button() and the analytics test cast it to reach the matching entry, so
  // the value has to equal the row's position in kKinds.
  ItemType type;
  const char* name;
  const char* eventPrefix;
  // The world id is appended to form the full key, as in the check of the stored level under
  // "World_1".
  const char* storePrefix;
  // A plain function pointer, which a lambda without captures converts to. The singleton is looked
  // up when the test calls it, not when the table is built.
  int (*level)();
  // The price in row n is what is paid to go from level n to n + 1, so a climb to the top reads
  // rows 1 to kTopLevel - 1.
  float (*price)(int level);
};

// Keep the rows in the order of the ItemType values: the fixture pushes its buttons in this order
// and finds them again by the enum's number.
const KindCase kKinds[] = {
    {ItemType::ToolsLevel, "tools", "world1_tools_lv", StoreKeys::ToolsLvPrefix,
     [] { return Progress().ToolsLevel(); },
     [](int lv) { return DataController::Instance().ToolsDataList.at(lv).LvPice; }},
    {ItemType::SpeedLevel, "speed", "world1_speed_lv", StoreKeys::SpeedLvPrefix,
     [] { return Progress().SpeedLevel(); },
     [](int lv) { return DataController::Instance().CitySpeedDataList.at(lv).LvPice; }},
    {ItemType::GarbageLevel, "garbage", "world1_garbage_lv", StoreKeys::GarbageLvPrefix,
     [] { return Progress().GarbageLevel(); },
     [](int lv) { return DataController::Instance().GarbageDataList.at(lv).LvPice; }},
};

// Uses the game's own number formatting, so the tests compare which price is shown and do not pin
// how large numbers are abbreviated.
std::string PriceText(float price) {
  return "$ " + CoinsController::GetCoinUnitNumber(price);
}

// The three upgrade buttons of the main screen over the real balance tables.
class UpgradeButtons : public testing_support::FacadeScene {
 protected:
  // The resource root is set before Init loads the tables. The Construction object lives to the
  // end of the constructor, so it spans both the creation of the buttons and the wiring of their
  // fields.
  UpgradeButtons() {
    platform::Resources::SetRoot(CITYSWEEP_RESOURCE_DIR);
    DataController::Instance().Init();
    platform::Scene::Construction building(*scene);
    for (const KindCase& kind : kKinds) buttons.push_back(&MakeButton(kind.type));
  }

  // RefusedFlash goes on the price label's own object, where the test of a refused tap looks it
  // up. The animator gets the one state whose name the press test expects to find playing.
  ItemButton& MakeButton(ItemType type) {
    GameObject& object = scene->CreateObject("ItemButton");
    auto& button = object.AddComponent<ItemButton>();
    button.itemType = type;
    button.NoColor = kGrey;
    button.LvText = scene->CreateObject("Lv", &object).AddComponent<platform::Text>();
    button.LvPrice = scene->CreateObject("Price", &object).AddComponent<platform::Text>();
    button.LvPrice->gameObject().AddComponent<RefusedFlash>();
    button.NoColorBg = object.AddComponent<platform::Image>();
    button.animator = object.AddComponent<platform::Animator>();
    button.animator->AddState("LevelUpButton", 0.2f);
    return button;
  }

  ItemButton& Button(ItemType type) { return *buttons[static_cast<std::size_t>(type)]; }
  static bool Grey(const ItemButton& button) { return button.NoColorBg->material == kGrey; }
  void Frame() { Run(1, kStep); }

  // Other kinds of record are filtered out and the order of logging is kept, so a test can compare
  // whole sequences.
  std::vector<std::string> SimpleEvents() const {
    std::vector<std::string> names;
    for (const auto& record : analytics.records()) {
      if (record.kind == AnalyticsRecord::Kind::Simple) names.push_back(record.name);
    }
    return names;
  }

  // Borrowed pointers to components of the scene, in kKinds order.
  std::vector<ItemButton*> buttons;
};

using Strings = std::vector<std::string>;

TEST_F(UpgradeButtons, ShowTheLevelAndThePriceOfTheNextLevelFromTheTables) {
  for (const KindCase& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    ItemButton& button = Button(kind.type);
    button.Init();
    EXPECT_EQ(button.LvText->text, "Lv.1");
    EXPECT_EQ(button.LvPrice->text, PriceText(kind.price(1)));
    EXPECT_FLOAT_EQ(button.RefreshPrice(kind.type), kind.price(1));
  }
}

TEST_F(UpgradeButtons, EachKindClimbsOneLevelPerTapAtTablePricesUpToMax) {
  for (const KindCase& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    ItemButton& button = Button(kind.type);
    // Twice what the climb costs, whatever the tables ask.
    float expected = 0;
    // Doubling keeps the balance strictly above each price, which matters because an equal balance
    // does not buy. With S the whole cost, at least S plus the price due is left before each
    // purchase.
    for (int level = 1; level < kTopLevel; ++level) expected += 2 * kind.price(level);
    // This replaces the balance, so what the previous kind left over does not disturb the exact
    // comparisons below.
    Wallet().Coins(expected);
    for (int level = 1; level < kTopLevel; ++level) {
      button.OnClickButton();
      expected -= kind.price(level);
      // An assertion that stops the test, because the later passes take their prices from the
      // loop's level and would be meaningless if the stored level had fallen behind.
      ASSERT_EQ(kind.level(), level + 1);
      EXPECT_FLOAT_EQ(Wallet().Coins(), expected) << "buying level " << level + 1;
      EXPECT_EQ(button.LvText->text, "Lv." + std::to_string(level + 1));
      // The last purchase reaches the top, where no next price exists. The label is then expected
      // to read "Max", which is checked after the loop.
      if (level + 1 < kTopLevel) {
        EXPECT_EQ(button.LvPrice->text, PriceText(kind.price(level + 1)));
      }
    }
    EXPECT_EQ(button.LvPrice->text, "Max");
    EXPECT_EQ(PlayerPrefs::GetInt(std::string(kind.storePrefix) + "World_1"), kTopLevel);

    // At the top a tap changes nothing, however rich the player.
    button.OnClickButton();
    EXPECT_EQ(kind.level(), kTopLevel);
    EXPECT_FLOAT_EQ(Wallet().Coins(), expected);
    Frame();
    EXPECT_TRUE(Grey(button));
    EXPECT_EQ(button.LvPrice->text, "Max");
  }
}

// Pins the comparison as strict: with price P, a balance of P is refused, while P + 0.5 buys and
// leaves 0.5. The grey background follows the same rule, so it agrees with what a tap would do.
TEST_F(UpgradeButtons, ABalanceEqualToThePriceDoesNotBuyAndStaysGreyed) {
  ItemButton& tools = Button(ItemType::ToolsLevel);
  const float price = kKinds[0].price(1);
  Wallet().Coins(price);
  Frame();
  EXPECT_TRUE(Grey(tools));
  // The flash component is fetched before the tap so that its idle state can be checked first;
  // otherwise a flash that was already running would look like a refusal.
  const auto& flash = *tools.LvPrice->gameObject().GetComponent<RefusedFlash>();
  EXPECT_FALSE(flash.flashing());
  tools.OnClickButton();
  EXPECT_EQ(Progress().ToolsLevel(), 1);
  EXPECT_FLOAT_EQ(Wallet().Coins(), price);
  EXPECT_TRUE(flash.flashing()) << "the refusal shows on the price";
  EXPECT_EQ(tools.LvPrice->color, flash.color);

  Wallet().Coins(price + 0.5f);
  Frame();
  EXPECT_FALSE(Grey(tools));
  tools.OnClickButton();
  EXPECT_EQ(Progress().ToolsLevel(), 2);
  EXPECT_FLOAT_EQ(Wallet().Coins(), 0.5f);
  Frame();
  EXPECT_TRUE(Grey(tools));
}

// Two separate rules are at work. A tap at level 1 logs "lv1" in whichever world, bought or not,
// so two taps without coins log it twice. A purchase logs the level reached, but just in World_1:
// from level 6 it gives "lv7", while a purchase from level 4 in World_3 logs nothing.
TEST_F(UpgradeButtons, OnlyTheFirstLevelIsReportedInEveryWorldAndEachPurchaseInTheFirstWorld) {
  struct Case {
    const char* world;
    ItemType type;
    int level;
    float coins;
    int taps;
    Strings events;
  };
  // The event names keep their "world1_" prefix even when the tap happens in World_2.
  const Case cases[] = {
      {"World_2", ItemType::ToolsLevel, 1, 0, 2, {"world1_tools_lv1", "world1_tools_lv1"}},
      {"World_2", ItemType::ToolsLevel, 1, 1e6f, 1, {"world1_tools_lv1"}},
      {"World_1", ItemType::ToolsLevel, 1, 1e6f, 1, {"world1_tools_lv1", "world1_tools_lv2"}},
      {"World_1", ItemType::SpeedLevel, 6, 1e6f, 1, {"world1_speed_lv7"}},
      {"World_1", ItemType::GarbageLevel, 1, 0, 1, {"world1_garbage_lv1"}},
      {"World_3", ItemType::GarbageLevel, 4, 1e6f, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.world) + " " + kKinds[static_cast<int>(c.type)].name);
    // The world has to be switched first: the balance belongs to the current world, and WorldKey
    // receives just a prefix, so the world part of the key comes from elsewhere.
    PlayerPrefs::SetString(StoreKeys::WorldId, c.world);
    PlayerPrefs::SetInt(StoreKeys::WorldKey(StoreKeys::ToolsLvPrefix), c.level);
    PlayerPrefs::SetInt(StoreKeys::WorldKey(StoreKeys::SpeedLvPrefix), c.level);
    PlayerPrefs::SetInt(StoreKeys::WorldKey(StoreKeys::GarbageLvPrefix), c.level);
    Wallet().Coins(c.coins);
    // The log keeps growing across the cases of this test, so each case compares just the records
    // added after this point.
    const std::size_t before = SimpleEvents().size();
    for (int i = 0; i < c.taps; ++i) Button(c.type).OnClickButton();
    const Strings all = SimpleEvents();
    EXPECT_EQ(Strings(all.begin() + static_cast<long>(before), all.end()), c.events);
  }
}

TEST_F(UpgradeButtons, EveryFrameThePriceAndTheGreyFollowTheCurrentWorld) {
  ItemButton& speed = Button(ItemType::SpeedLevel);
  // The key is written out in full here, so the test also fails if the stored name changes and
  // existing saves would no longer be found.
  PlayerPrefs::SetInt("m_iSpeedLv_World_1", 5);
  Wallet().Coins(1e6f);
  Frame();
  EXPECT_EQ(speed.LvPrice->text, PriceText(kKinds[1].price(5)));
  EXPECT_FALSE(Grey(speed));

  // The level 5 stored above belongs to World_1. In World_2 the button falls back to level 1,
  // hence the price of row 1 times that world's multiple.
  PlayerPrefs::SetString(StoreKeys::WorldId, "World_2");
  Frame();
  // World_2 pays its own multiple of the shared price.
  EXPECT_EQ(
      speed.LvPrice->text,
      PriceText(kKinds[1].price(1) * DataController::Instance().WorldPriceDataList.at(1).World_2));
  EXPECT_TRUE(Grey(speed));  // nothing earned in this world yet
}

// The label is remade only on change, yet every frame shows what a fresh
// formatting would: a level written straight to the store, the top level,
// and a text someone else put on the label.
TEST_F(UpgradeButtons, ThePriceLabelIsNeverLeftStale) {
  ItemButton& tools = Button(ItemType::ToolsLevel);
  Frame();
  EXPECT_EQ(tools.LvPrice->text, PriceText(kKinds[0].price(1)));
  // Goes around the button, which gets no call about the new level and has to notice it during the
  // frame.
  PlayerPrefs::SetInt("m_iToolsLv_World_1", 7);
  Frame();
  EXPECT_EQ(tools.LvPrice->text, PriceText(kKinds[0].price(7)));
  // Level and price stay the same here, so comparing numbers alone would not reveal the change;
  // the label's current text matters too.
  tools.LvPrice->text = "something else";
  Frame();
  EXPECT_EQ(tools.LvPrice->text, PriceText(kKinds[0].price(7)));
  PlayerPrefs::SetInt("m_iToolsLv_World_1", 20);
  Frame();
  EXPECT_EQ(tools.LvPrice->text, "Max");
  // Returns to the last price shown before "Max". Remembering just the last number would find it
  // unchanged and leave "Max" standing.
  PlayerPrefs::SetInt("m_iToolsLv_World_1", 7);
  Frame();
  EXPECT_EQ(tools.LvPrice->text, PriceText(kKinds[0].price(7)));
}

TEST_F(UpgradeButtons, ATapPlaysThePressAnimation) {
  ItemButton& garbage = Button(ItemType::GarbageLevel);
  // No coins are put in the wallet first, so the animation is not tied to a completed purchase.
  garbage.OnClickButton();
  EXPECT_EQ(garbage.animator->currentState(), "LevelUpButton");
}

TEST_F(UpgradeButtons, AValueOutsideTheThreeKindsDoesNothing) {
  // The first value after the three kinds. It is passed as an argument and must not go through
  // Button(), which would index past the end of the vector.
  const auto unknown = static_cast<ItemType>(3);
  ItemButton& tools = Button(ItemType::ToolsLevel);
  tools.Init();
  // Plenty of coins, so that an unchanged balance cannot be explained by a purchase the player
  // could not afford.
  Wallet().Coins(1e6f);
  EXPECT_FLOAT_EQ(tools.RefreshPrice(unknown), 0.0f);
  tools.LevelUpClick(unknown);
  tools.RefreshLevelUp(unknown);
  EXPECT_EQ(tools.LvText->text, "Lv.1");
  EXPECT_EQ(tools.LvPrice->text, PriceText(kKinds[0].price(1)));
  EXPECT_FLOAT_EQ(Wallet().Coins(), 1e6f);
  EXPECT_TRUE(SimpleEvents().empty());
}

// The city of world 1 as far as purchases reach it: its tools registry with
// one empty tile, and the venue's character stands with three looks.
class PurchaseInTheCity : public UpgradeButtons {
 protected:
  // The inner block ends the Construction scope before the first frame runs, so the city and venue
  // are fully wired by then. The coins come last and cover the purchases of the derived tests.
  PurchaseInTheCity() {
    {
      platform::Scene::Construction building(*scene);
      GameObject& root = scene->CreateObject("World_1");
      city = &scene->CreateObject("CityTools", &root).AddComponent<CityObjTools>();
      city->Root = root;
      city->CityObj = {platform::Template{"Tile", nullptr}};
      venue = &scene->CreateObject("Venue", &root).AddComponent<VenueUpLvManager>();
      venue->scenesType = WorldId::World_1;
      GameObject& stands = scene->CreateObject("Stands", &root);
      auto& character = stands.AddComponent<VenueUpLvItems>();
      character.venueType = venueType::character;
      // Three looks leave room to advance: the tools purchase is expected to move the character to
      // look 2.
      for (int look = 1; look <= 3; ++look) {
        character.UpgradeItems.emplace_back(scene->CreateObject("Look", &stands));
      }
      venue->venueUpLvItems = {character};
    }
    Frame();
    Wallet().Coins(1e6f);
  }

  CityObjTools* city = nullptr;
  VenueUpLvManager* venue = nullptr;
};

TEST_F(PurchaseInTheCity, AToolsPurchaseRemovesTheFloatingNumbersAndAdvancesTheCharacter) {
  // The test keeps its own references beside the pool. Once the pool is empty they can still be
  // asked whether the objects exist, since a reference to a destroyed object tests false.
  std::vector<Ref<GameObject>> numbers;
  for (int i = 0; i < 3; ++i) {
    numbers.emplace_back(scene->CreateObject("Number"));
    city->NumberListPool.push_back(numbers.back());
  }
  Button(ItemType::ToolsLevel).OnClickButton();
  EXPECT_TRUE(city->NumberListPool.empty());
  Frame();
  for (const auto& number : numbers) EXPECT_FALSE(number);
  EXPECT_EQ(venue->GetCurrentItemsLv(venueType::character), 2);

  // The other kinds leave both alone.
  city->NumberListPool.emplace_back(scene->CreateObject("Number"));
  Button(ItemType::SpeedLevel).OnClickButton();
  Button(ItemType::GarbageLevel).OnClickButton();
  EXPECT_EQ(city->NumberListPool.size(), 1u);
  EXPECT_EQ(venue->GetCurrentItemsLv(venueType::character), 2);
}

TEST_F(PurchaseInTheCity, ASpeedPurchaseSpeedsUpTheCharacterOfTheCurrentToolLevel) {
  // Tool level 3 corresponds to index 2 of PlayerAnim. That animator should change speed while its
  // neighbour at index 1 stays at 1.0.
  Progress().ToolsLevel(3);
  for (int i = 0; i < kTopLevel; ++i) {
    city->PlayerAnim.emplace_back(
        scene->CreateObject("Character").AddComponent<platform::Animator>());
  }
  Button(ItemType::SpeedLevel).OnClickButton();
  ASSERT_EQ(Progress().SpeedLevel(), 2);
  // The animator's speed is the table value for the new speed level plus one, so the table holds
  // the gain over normal speed.
  const float expected = DataController::Instance().CitySpeedDataList.at(2).CitySpeeds + 1.0f;
  EXPECT_FLOAT_EQ(city->PlayerAnim[2]->speed, expected);
  EXPECT_FLOAT_EQ(city->PlayerAnim[1]->speed, 1.0f);

  // Without a character for the tool level the purchase still completes.
  city->PlayerAnim[2] = nullptr;
  const float balance = Wallet().Coins();
  Button(ItemType::SpeedLevel).OnClickButton();
  EXPECT_EQ(Progress().SpeedLevel(), 3);
  EXPECT_FLOAT_EQ(Wallet().Coins(), balance - kKinds[1].price(2));
}

// Two tiles, each with a level-2 and a level-3 item whose glow is its first child.
class GarbageOnTiles : public PurchaseInTheCity {
 protected:
  GarbageOnTiles() {
    platform::Scene::Construction building(*scene);
    for (int t = 0; t < 2; ++t) {
      GameObject& tile = scene->CreateObject("Tile");
      glows[2].push_back(Item(2, tile));
      glows[3].push_back(Item(3, tile));
      tiles.push_back(&tile.AddComponent<CityGarbageManager>());
      city->CityTileList.emplace_back(tile);
    }
  }

  // Playing on awake is switched off so that a glow seen playing must have been started by the
  // purchase. The glow is created first under the item, which makes it the first child.
  platform::ParticleEffect* Item(int level, GameObject& tile) {
    GameObject& object = scene->CreateObject("Item", &tile);
    auto& glow = scene->CreateObject("Glow", &object).AddComponent<platform::ParticleEffect>();
    glow.playOnAwake = false;
    glow.loop = false;
    object.AddComponent<CityGarbageItem>().garbageLv = level;
    return &glow;
  }

  static std::vector<int> Levels(const CityGarbageManager& tile) {
    std::vector<int> levels;
    for (const auto& item : tile.cityGarbageItems) levels.push_back(item->garbageLv);
    return levels;
  }

  // Keyed by the item's garbage level, with one glow per tile under each key.
  std::map<int, std::vector<platform::ParticleEffect*>> glows;
  std::vector<CityGarbageManager*> tiles;
};

// At garbage level 1 the managers list the level-2 items, the next to become collectable. Buying
// level 2 plays the glow of those and moves the lists on to level 3. Each manager lists two
// entries, though a tile holds one item of a level and the two tiles hold two between them.
TEST_F(GarbageOnTiles, APurchaseShowsTheNewlyCollectableItemsAndListsTheNextOnes) {
  for (const CityGarbageManager* tile : tiles) ASSERT_EQ(Levels(*tile), (std::vector<int>{2, 2}));
  Button(ItemType::GarbageLevel).OnClickButton();
  ASSERT_EQ(Progress().GarbageLevel(), 2);
  for (const platform::ParticleEffect* glow : glows[2]) EXPECT_TRUE(glow->isPlaying());
  for (const platform::ParticleEffect* glow : glows[3]) EXPECT_FALSE(glow->isPlaying());
  for (const CityGarbageManager* tile : tiles) EXPECT_EQ(Levels(*tile), (std::vector<int>{3, 3}));
}

TEST_F(GarbageOnTiles, APurchaseThatFailsShowsNothing) {
  // Takes back the coins the fixture gave, so the tap is refused and both the glows and the lists
  // must stay as they were.
  Wallet().Coins(0);
  Button(ItemType::GarbageLevel).OnClickButton();
  for (const auto& [level, effects] : glows) {
    for (const platform::ParticleEffect* glow : effects) EXPECT_FALSE(glow->isPlaying());
  }
  for (const CityGarbageManager* tile : tiles) EXPECT_EQ(Levels(*tile), (std::vector<int>{2, 2}));
}

}  // namespace
