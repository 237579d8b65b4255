/*
 * Turns garbage that enters the trigger into coins. PickUp checks the item, starts its effects and
 * schedules IncreaseCoins, which later reads the current tool price, pays the wallet and shows a
 * floating number. The delayed call carries nothing about the item, so the payout does not depend
 * on its type.
 */
#include "city/CitysCleaner.h"

#include <memory>

#include "city/CitysGarbageItem.h"
#include "city/CitysObjTools.h"
#include "core/CoinsController.h"
#include "core/CountdownTimeController.h"
#include "core/IncomeTally.h"
#include "core/Logger.h"
#include "core/MainPanelController.h"
#include "effects/ParricleSystemUtils.h"
#include "effects/PlayPS.h"
#include "platform/device/Log.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TextMesh.h"
#include "tables/DataController.h"

namespace {
constexpr const char* kNumberPath = "CoinsAnim/Number";
}

CitysCleaner::CitysCleaner() {
  // Invoke finds the method by this text, so it must match the name used in PickUp.
  RegisterCall("IncreaseCoins", [this] { IncreaseCoins(); });
}

void CitysCleaner::OnTriggerEnter(platform::Collider& other) {
  platform::GameObject& object = other.gameObject();
  if (object.tag == "Rubbish") PickUp(object);
  if (object.tag == "Player") {
    if (auto* reaction = object.GetComponent<PlayPS>()) reaction->PlayPs();
  }
}

void CitysCleaner::PickUp(platform::GameObject& item) {
  // Every item is touched once only, whether or not it may be taken.
  if (auto* box = item.GetComponent<platform::BoxCollider>()) box->setEnabled(false);
  if (!Takes(item)) return;
  // Takes has just proved that the component exists; without that check this could dereference
  // null.
  SpawnPickupEffects(item.GetComponent<CitysGarbageItem>()->garbageType);
  // The item shrinks away in 0.1 s, and the coins follow 1 s after the pickup.
  gameObject().scene().system<platform::Tweens>().Scale(item.transform(), glm::vec3(0.0f), 0.1f);
  Invoke("IncreaseCoins", 1.0f);
}

bool CitysCleaner::Takes(const platform::GameObject& item) {
  const auto* garbage = item.GetComponent<CitysGarbageItem>();
  // An item with garbageLv 5 is refused at level 4 and taken from level 5 on.
  return garbage && garbage->garbageLv <= MainPanelController::Instance().m_iGarbagelv();
}

// The leading :: is needed because the member GarbageType hides the enum of the same name inside
// the class.
void CitysCleaner::SpawnPickupEffects(::GarbageType type) {
  for (const MashTypeL& entry : GarbageType) {
    if (entry.garbageType != type) continue;
    Logger::Log(GarbageTypeName(type));
    platform::GameObject& effect = gameObject().scene().Instantiate(entry.ps, &gameObject());
    effect.transform().localScale = glm::vec3(1.0f);
    if (auto* particles = effect.GetComponent<platform::ParticleEffect>()) {
      // The effect plays faster as the city does: a CitySpeed of 1 and a TempCitySpeed of 0.5 give
      // 2.5.
      particles->simulationSpeed =
          MainPanelController::Instance().CitySpeed() + 1.0f + CitysObjTools::TempCitySpeed();
    }
    // Spent effects go, so that a long run does not pile them up.
    if (!effect.GetComponent<ParricleSystemUtils>()) effect.AddComponent<ParricleSystemUtils>();
  }
}

void CitysCleaner::IncreaseCoins() {
  MainPanelController& progression = MainPanelController::Instance();
  CoinsController& wallet = CoinsController::Instance();
  // Double income counts as it stands now, not as it stood at the pickup.
  const float multiple = CountdownTimeController::Off() ? 2.0f : 1.0f;
  // The at call throws if the table has no row for the current tool level, before anything is
  // paid. A BasePrice of 10 pays 10, or 20 during double income.
  const float single =
      DataController::Instance().ToolsDataList.at(progression.m_iToolsLv()).BasePrice;
  const float amount = single * multiple;
  IncomeTally::PaidWithOffer(IncomeSource::Garbage, single, multiple);
  ShowNumber(amount);
  if (CoinParticleSystem) CoinParticleSystem->Play();
  // The wallet is paid before the early returns below, which hold back only the TempCoins share.
  wallet.Coins(wallet.Coins() + amount);
  if (m_getPercent() == 1.0f) return;
  // Equal values still count: with a maximum of 5, a current value of 5 adds to TempCoins and 6
  // does not.
  if (progression.m_ICurrentLevelUpMax() < static_cast<float>(progression.m_iCurrentLevelUp())) {
    return;
  }
  wallet.TempCoins(wallet.TempCoins() + amount);
}

float CitysCleaner::m_getPercent() {
  return MainPanelController::Instance().LevelUpProgress();
}

void CitysCleaner::ShowNumber(float amount) {
  // Made once: the path is longer than a string holds without the heap.
  static const std::string path = kNumberPath;
  // The cast gives null both for a null result and for an asset of another kind, so one check
  // covers both.
  const auto asset =
      std::dynamic_pointer_cast<platform::TemplateAsset>(platform::Resources::Load(path));
  if (!asset) {
    platform::Log::Error("CitysCleaner: no template at resource path \"" + path +
                         "\" for the floating number; the payout goes on without it");
    return;
  }
  const auto labelOf = [](platform::GameObject& number) -> platform::TextMesh* {
    const auto& children = number.children();
    return children.empty() ? nullptr : children.front()->GetComponent<platform::TextMesh>();
  };
  platform::GameObject& number =
      gameObject().scene().Instantiate(asset->recipe(), gameObject().parent());
  platform::TextMesh* label = labelOf(number);
  if (label) label->text = "+" + CoinsController::GetCoinUnitNumber(amount);
  // Listed before the merge is decided, so a number whose label gets hidden is in the pool too.
  if (CitysObjTools* tools = CitysObjTools::Instances()) tools->NumberListPool.emplace_back(number);

  // Each payout keeps its own number, but one shortly after another shows
  // on the one already rising, as their sum.
  const double now = platform::Time::time();
  // A number that is gone or being destroyed cannot take a sum, so the payout then shows on its
  // own.
  platform::TextMesh* shown =
      lastNumber_ && !lastNumber_->destroying() ? labelOf(*lastNumber_) : nullptr;
  // Merging leaves lastNumberTime_ alone, so the window runs from the first payout. With 0.6 s,
  // payouts of 5 at 0.0, 0.4 and 0.7 s show "+10" on the first number and "+5" on a new one, units
  // aside.
  if (shown && label && now - lastNumberTime_ < NumberMergeSeconds) {
    lastNumberAmount_ += amount;
    shown->text = "+" + CoinsController::GetCoinUnitNumber(lastNumberAmount_);
    label->gameObject().SetActive(false);
    return;
  }
  lastNumber_ = number;
  lastNumberAmount_ = amount;
  lastNumberTime_ = now;
}
