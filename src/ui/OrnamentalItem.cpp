#include "ui/OrnamentalItem.h"

#include <string>

#include "city/CitysOrnamentlsManager.h"
#include "core/CoinsController.h"
#include "effects/Shake.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "tables/DataController.h"

namespace {
constexpr float kRefusedSeconds = 0.6f;
const platform::Color kRefused{0.9f, 0.15f, 0.15f, 1.0f};
}  // namespace

void OrnamentalItem::OnEnable() {
  Refresh();
}

void OrnamentalItem::Update() {
  if (!Sold()) return;
  const int level = CurrentLevel();
  const bool covered =
      level >= kMaxLevel || CoinsController::Instance().Coins() >= NextLevelPrice(level);
  if (LvBttton) {
    if (auto* face = LvBttton->gameObject().GetComponent<platform::Image>()) {
      face->material = covered ? std::string() : NoColor;
    }
  }
  if (refusedSeconds_ <= 0.0f) return;
  refusedSeconds_ -= platform::Time::deltaTime();
  if (refusedSeconds_ <= 0.0f && LvPrice) LvPrice->color = priceColor_;
}

int OrnamentalItem::CurrentLevel() const {
  return CitysOrnamentlsManager::Current().GetCurrentItemsLv(OrnamentalType);
}

float OrnamentalItem::NextLevelPrice(int level) const {
  const DataController& data = DataController::Instance();
  return OrnamentalType == Ornamental::bus ? data.BusDataList.at(level).LvPice
                                           : data.StreetlampDataList.at(level).LvPice;
}

void OrnamentalItem::Refresh() {
  if (!Sold()) return;
  const int level = CurrentLevel();
  const bool top = level >= kMaxLevel;
  if (LvBttton) LvBttton->interactable = !top;
  if (Lv) Lv->text = "Lv." + std::to_string(level);
  if (LvPrice) {
    LvPrice->text = top ? "Max" : CoinsController::GetCoinUnitNumber(NextLevelPrice(level));
  }
}

void OrnamentalItem::OnClick() {
  if (!Sold()) return;
  if (IsDecreaseCoins()) {
    UpLvVenues();
    Refresh();
  }
}

bool OrnamentalItem::IsDecreaseCoins() {
  const float price = NextLevelPrice(CurrentLevel());
  CoinsController& wallet = CoinsController::Instance();
  if (wallet.Coins() - price < 0) {
    if (LvPrice) {
      if (refusedSeconds_ <= 0.0f) priceColor_ = LvPrice->color;
      LvPrice->color = kRefused;
      refusedSeconds_ = kRefusedSeconds;
    }
    if (Shake* shake = LvPrice ? LvPrice->gameObject().GetComponent<Shake>() : nullptr) {
      shake->StartShake();
    }
    return false;
  }
  wallet.DecreaseCoins(price, true);
  return true;
}

void OrnamentalItem::UpLvVenues() {
  CitysOrnamentlsManager::Current().OrnamentalLvUp(OrnamentalType);
}
