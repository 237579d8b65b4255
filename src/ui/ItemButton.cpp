/*
 * Sells upgrades through a small table: KindOf maps an item type to its level getter, level
 * setter, price function and event prefix, and the methods work through that entry. A tap runs
 * from OnClickButton to LevelUpClick, which compares balance and price, stores the new level,
 * triggers the effects of that kind and pays through Deduct. Independently of taps, Update redraws
 * the price and the greyed look on each frame from PlayerProgress and CoinsController.
 */
#include "ui/ItemButton.h"

#include <string>

#include "city/CityGarbageManager.h"
#include "city/CityObjTools.h"
#include "city/VenueUpLvManager.h"
#include "core/CoinsController.h"
#include "core/PlayerProgress.h"
#include "core/StoreKeys.h"
#include "core/WorldPrices.h"
#include "platform/scene/Scene.h"
#include "services/VessaHelper.h"
#include "ui/RefusedFlash.h"

namespace {

// What differs between the three kinds: their level, its price row and the
// id of their analytics events.
struct Kind {
  const char* eventPrefix;
  int (PlayerProgress::*level)();
  void (PlayerProgress::*setLevel)(int);
  float (*price)(int level);
};

// The same member name stands twice: the field types pick the overload without a parameter as
// getter and the one taking an int as setter.
const Kind kTools{"world1_tools_lv", &PlayerProgress::ToolsLevel, &PlayerProgress::ToolsLevel,
                  [](int level) { return UpgradePrice(ItemType::ToolsLevel, level); }};
const Kind kSpeed{"world1_speed_lv", &PlayerProgress::SpeedLevel, &PlayerProgress::SpeedLevel,
                  [](int level) { return UpgradePrice(ItemType::SpeedLevel, level); }};
const Kind kGarbage{"world1_garbage_lv", &PlayerProgress::GarbageLevel,
                    &PlayerProgress::GarbageLevel,
                    [](int level) { return UpgradePrice(ItemType::GarbageLevel, level); }};

const Kind* KindOf(ItemType type) {
  switch (type) {
    case ItemType::ToolsLevel:
      return &kTools;
    case ItemType::SpeedLevel:
      return &kSpeed;
    case ItemType::GarbageLevel:
      return &kGarbage;
  }
  // Callers take null as nothing to do; RefreshPrice then returns 0.
  return nullptr;
}

PlayerProgress& Progress() {
  return PlayerProgress::Instance();
}

int LevelOf(const Kind& kind) {
  return (Progress().*kind.level)();
}

bool AtMaxLevel(int level) {
  // An exact match, so levels have to climb one at a time, as LevelUpClick does, for none to step
  // past the top.
  return static_cast<float>(level) == Progress().TopUpgradeLevel();
}

// The floating coin amounts of the pickups show the old tool income.
void ClearFloatingNumbers() {
  CityObjTools* city = CityObjTools::Instances();
  if (!city) return;
  for (const auto& number : city->NumberListPool) {
    if (number) number->scene().Destroy(*number);
  }
  // Drops the references to the numbers just destroyed.
  city->NumberListPool.clear();
}

void SpeedUpCharacter() {
  CityObjTools* city = CityObjTools::Instances();
  if (!city) return;
  // The character is picked by the tools level, not by the speed level just bought: tools level 3
  // uses entry 2. A level without an entry changes nothing.
  const int entry = Progress().ToolsLevel() - 1;
  if (entry < 0 || static_cast<std::size_t>(entry) >= city->PlayerAnim.size()) return;
  platform::Animator* character = city->PlayerAnim[static_cast<std::size_t>(entry)].get();
  if (!character) return;
  character->speed = Progress().CitySpeed() + 1.0f;
}

// Each tile's list still holds the items of the level just reached: show
// them, then list the ones the next level brings.
void ShowNewGarbage() {
  CityObjTools* city = CityObjTools::Instances();
  if (!city) return;
  for (const auto& tile : city->CityTileList) {
    if (!tile) continue;
    auto* garbage = tile->GetComponent<CityGarbageManager>();
    if (!garbage) continue;
    for (const auto& item : garbage->cityGarbageItems) {
      if (item) item->OnPlayLvParticleSystem();
    }
    garbage->Filtrate();
  }
}

}  // namespace

void ItemButton::Update() {
  RefreshStaticUI(itemType);
}

void ItemButton::Init() {
  RefreshLevelUp(itemType);
  RefreshPrice(itemType);
}

void ItemButton::RefreshLevelUp(ItemType _itemType) {
  if (const Kind* kind = KindOf(_itemType)) ShowLevel(LevelOf(*kind));
}

float ItemButton::RefreshPrice(ItemType _itemType) {
  const Kind* kind = KindOf(_itemType);
  if (!kind) return 0;
  const int level = LevelOf(*kind);
  const float price = kind->price(level);
  ShowPrice(price, AtMaxLevel(level));
  return price;
}

// The label's actual text is compared too, so a text written by other code is replaced at the next
// call.
void ItemButton::ShowPrice(float price, bool max) {
  if (!LvPrice) return;
  // Formatted only when what it shows changes: this runs every frame.
  if (max != shownPrice_.max || price != shownPrice_.price || LvPrice->text != shownPrice_.text) {
    shownPrice_ = {max, price, max ? "Max" : "$ " + CoinsController::GetCoinUnitNumber(price)};
    LvPrice->text = shownPrice_.text;
  }
}

void ItemButton::OnClickButton() {
  if (animator) animator->Play("LevelUpButton");
  LevelUpClick(itemType);
}

void ItemButton::LevelUpClick(ItemType _itemType) {
  const Kind* kind = KindOf(_itemType);
  if (!kind) return;
  const int level = LevelOf(*kind);
  // Reports the tap, not the purchase: at level 1 a refused tap sends it as well.
  if (level == 1) VessaHelper::Vessa_EventStatistics(std::string(kind->eventPrefix) + "1");
  const float balance = CoinsController::Instance().Coins();
  const float price = RefreshPrice(_itemType);
  if (AtMaxLevel(level)) return;
  // The balance must stay above zero after paying.
  if (balance - price <= 0) {
    if (RefusedFlash* flash =
            LvPrice ? LvPrice->gameObject().GetComponent<RefusedFlash>() : nullptr) {
      flash->Flash();
    }
    return;
  }
  // The level is stored before the payment, so that the refresh inside Deduct already finds the
  // following price; the amount to pay was fixed above.
  const int next = level + 1;
  (Progress().*kind->setLevel)(next);
  switch (_itemType) {
    case ItemType::ToolsLevel:
      ShowLevel(next);
      if (VenueUpLvManager* venue = VenueUpLvManager::Instances()) {
        venue->UpgradeItems(venueType::character);
      }
      Deduct(_itemType, price);
      ClearFloatingNumbers();
      break;
    case ItemType::SpeedLevel:
      SpeedUpCharacter();
      ShowLevel(next);
      Deduct(_itemType, price);
      break;
    case ItemType::GarbageLevel:
      ShowLevel(next);
      Deduct(_itemType, price);
      ShowNewGarbage();
      break;
  }
  // The event prefixes name world 1, so purchases in other worlds send nothing here. Buying tools
  // level 4 sends world1_tools_lv4.
  if (StoreKeys::CurrentWorld() == WorldIdName(WorldId::World_1)) {
    VessaHelper::Vessa_EventStatistics(kind->eventPrefix + std::to_string(next));
  }
}

void ItemButton::RefreshStaticUI(ItemType _itemType) {
  const Kind* kind = KindOf(_itemType);
  if (!kind) return;
  const float balance = CoinsController::Instance().Coins();
  // The level read once: nothing changes it between the price and the look.
  const int level = LevelOf(*kind);
  const float price = kind->price(level);
  const bool max = AtMaxLevel(level);
  ShowPrice(price, max);
  if (!NoColorBg) return;
  // Static, so that the choice below can yield a reference and no string is built per frame.
  static const std::string kDefaultLook;
  // The same test as in LevelUpClick, so that the grey look and a refused tap agree: a balance of
  // 100 against a price of 100 is grey, while 101 is not.
  const std::string& look = balance - price <= 0 || max ? NoColor : kDefaultLook;
  if (NoColorBg->material != look) NoColorBg->material = look;
}

void ItemButton::ShowLevel(int level) {
  if (LvText) LvText->text = "Lv." + std::to_string(level);
}

void ItemButton::Deduct(ItemType _itemType, float price) {
  // The label depends on the level and not on the balance, so it can change before the coins are
  // taken.
  RefreshPrice(_itemType);
  CoinsController::Instance().DecreaseCoins(price, true);
}
