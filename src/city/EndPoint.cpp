#include "city/EndPoint.h"

#include "core/CoinsController.h"
#include "core/CountdownTimeController.h"
#include "core/MainPanelController.h"
#include "platform/physics/Collision.h"
#include "platform/scene/GameObject.h"
#include "tables/DataController.h"

void EndPoint::OnCollisionEnter(const platform::Collision& collision) {
  if (collision.gameObject.tag != "Car") return;
  // The "x2" fly-ups and the world's celebration effect are wired in with their owners.
  const float multiple = CountdownTimeController::Off() ? 2.0f : 1.0f;
  // Keyed by the speed level: the bonus grows with the city's speed.
  const int speedLv = MainPanelController::Instance().m_iSpeedLv();
  const float bonus = multiple * DataController::Instance().ToolsDataList.at(speedLv).BasePrice;
  CoinsController& wallet = CoinsController::Instance();
  wallet.Coins(wallet.Coins() + bonus);
  wallet.TempCoins(wallet.TempCoins() + bonus);
}
