/*
 * Turns a car's collision with the route's end into coins. The speed level selects a base price,
 * the countdown controller decides whether it is doubled, and the result goes to the income tally
 * and the wallet. Texts and particles are optional: without a current ScenesManager they are
 * skipped and the bonus is still paid.
 */
#include "city/EndPoint.h"

#include "core/CoinsController.h"
#include "core/CountdownTimeController.h"
#include "core/IncomeTally.h"
#include "core/PlayerProgress.h"
#include "core/SceneTags.h"
#include "platform/ClassWide.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/physics/Collision.h"
#include "platform/scene/GameObject.h"
#include "services/ScenesManager.h"
#include "tables/DataController.h"

namespace {
platform::ClassWide<EndPoint::CoinsUpShow> showCoinsUp(nullptr);
}

EndPoint::CoinsUpShow& EndPoint::ShowCoinsUp() {
  return *showCoinsUp;
}

void EndPoint::OnCollisionEnter(const platform::Collision& collision) {
  if (collision.gameObject.tag != SceneTags::kCar) return;
  const bool doubled = CountdownTimeController::Off();
  ScenesManager* world = ScenesManager::Instances();
  if (doubled && world && ShowCoinsUp()) {
    for (int i = 0; i < 4; ++i) ShowCoinsUp()("x2", world->CoinRoot);
  }
  const float multiple = doubled ? 2.0f : 1.0f;
  if (world) {
    if (auto* celebration = world->gameObject().GetComponent<platform::ParticleEffect>()) {
      celebration->Play();
    }
  }
  // Keyed by the speed level: the bonus grows with the city's speed.
  const int speedLv = PlayerProgress::Instance().SpeedLevel();
  const float single = DataController::Instance().ToolsDataList.at(speedLv).BasePrice;
  const float bonus = multiple * single;
  // The tally takes price and multiple separately, the wallet their product: a price of 10 when
  // doubled is recorded as 10 and 2, and paid as 20.
  IncomeTally::PaidWithOffer(IncomeSource::Cars, single, multiple);
  CoinsController& wallet = CoinsController::Instance();
  wallet.IncreaseCoins(bonus, false);
  wallet.TempCoins(wallet.TempCoins() + bonus);
}
