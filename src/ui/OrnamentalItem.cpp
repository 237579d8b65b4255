/*
 * Sells a decoration one level at a time: a click takes the price, raises the level through the
 * city's manager and redraws the row. The level is not stored here but read from that manager when
 * needed, so the price shown and the price charged come from the same source. Texts change on
 * enabling and after a purchase, while the button's material follows the balance on each update.
 */
#include "ui/OrnamentalItem.h"

#include <string>

#include "city/CityOrnamentsManager.h"
#include "core/CoinsController.h"
#include "core/WorldPrices.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "tables/GameLimits.h"
#include "ui/RefusedFlash.h"

void OrnamentalItem::OnEnable() {
  Refresh();
}

void OrnamentalItem::Update() {
  if (!Sold()) return;
  const int level = CurrentLevel();
  // The top level counts as covered, which also skips asking for the price of a level beyond it.
  const bool covered = level >= GameLimits::kTopDecorationLevel ||
                       CoinsController::Instance().Coins() >= NextLevelPrice(level);
  if (LvButton) {
    if (auto* face = LvButton->gameObject().GetComponent<platform::Image>()) {
      face->material = covered ? std::string() : NoColor;
    }
  }
}

int OrnamentalItem::CurrentLevel() const {
  return CityOrnamentsManager::Current().GetCurrentItemsLv(OrnamentalType);
}

float OrnamentalItem::NextLevelPrice(int level) const {
  return DecorationPrice(OrnamentalType, level);
}

void OrnamentalItem::Refresh() {
  if (!Sold()) return;
  const int level = CurrentLevel();
  const bool top = level >= GameLimits::kTopDecorationLevel;
  if (LvButton) LvButton->interactable = !top;
  if (Lv) Lv->text = "Lv." + std::to_string(level);
  if (LvPrice) {
    LvPrice->text = top ? "Max" : CoinsController::GetCoinUnitNumber(NextLevelPrice(level));
  }
}

void OrnamentalItem::OnClick() {
  if (!Sold()) return;
  // Payment comes first because the price is worked out from the level before the upgrade.
  if (IsDecreaseCoins()) {
    UpLvVenues();
    Refresh();
  }
}

bool OrnamentalItem::IsDecreaseCoins() {
  const float price = NextLevelPrice(CurrentLevel());
  CoinsController& wallet = CoinsController::Instance();
  // A balance equal to the price is enough: 50 coins against a price of 50 leaves 0, which is not
  // below 0.
  if (wallet.Coins() - price < 0) {
    if (RefusedFlash* flash =
            LvPrice ? LvPrice->gameObject().GetComponent<RefusedFlash>() : nullptr) {
      flash->Flash();
    }
    return false;
  }
  wallet.DecreaseCoins(price, true);
  return true;
}

void OrnamentalItem::UpLvVenues() {
  CityOrnamentsManager::Current().OrnamentalLvUp(OrnamentalType);
}
