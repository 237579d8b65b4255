/*
 * Shows a set's decorations, pays the bus income and flashes the lamps. Start checks both kinds
 * and, for each at level 2 or more, shows it and schedules the payments. A level-up heard from the
 * manager shows the decorations at once but leaves the flash waiting in the manager's second event
 * until that is raised. The lamps serve both kinds and carry the income labels.
 */
#include "city/CityOrnaments.h"

#include <stdexcept>

#include "city/CityOrnamentsIncome.h"
#include "core/CoinsController.h"
#include "core/IncomeTally.h"
#include "platform/device/Log.h"
#include "platform/fx/Animator.h"
#include "platform/ui/TextMesh.h"
#include "tables/DataController.h"

namespace {
// Decorations show from this level on.
constexpr int kShownFromLevel = 2;

const BusData& CurrentBusRow() {
  const int level = CityOrnamentsManager::Current().GetCurrentItemsLv(Ornamental::bus);
  return DataController::Instance().BusDataList.at(level);
}

// Every listed lamp must exist and carry the component: a null lamp throws here, although ShowKind
// passes over it.
CityOrnamentsIncome& IncomeOf(const platform::Ref<platform::GameObject>& lamp) {
  CityOrnamentsIncome* income = lamp ? lamp->GetComponent<CityOrnamentsIncome>() : nullptr;
  if (!income) {
    throw std::logic_error("A lamp standard of a decoration set carries no CitysOrnamentsIncome");
  }
  return *income;
}
}  // namespace

void CityOrnaments::Awake() {
  // The name must match the one CheckOrnaments hands to InvokeRepeating.
  RegisterCall("PlayIncomeTextSystem", [this] { PlayIncomeTextSystem(); });
}

void CityOrnaments::OnEnable() {
  // Without a manager there are no level-ups to hear.
  CityOrnamentsManager* manager = CityOrnamentsManager::Instances();
  if (!manager) return;
  lvUpToken_ =
      manager->OrnamentalLvUpEvent.Add([this](Ornamental kind) { LvUpOrnamentsType(kind); });
  subscribedTo_ = platform::Ref<CityOrnamentsManager>(manager);
}

void CityOrnaments::OnDisable() {
  // The token belongs to the manager that issued it, so removal goes to that one and not to the
  // current Instances, which may have changed since.
  if (CityOrnamentsManager* manager = subscribedTo_.get()) {
    manager->OrnamentalLvUpEvent.Remove(lvUpToken_);
  }
  subscribedTo_ = nullptr;
  ++subscription_;
}

void CityOrnaments::Start() {
  OrnamentsDetection();
}

void CityOrnaments::OrnamentsDetection() {
  platform::Log::Info("OrnamentsDetection");
  CheckOrnaments(Ornamental::streetlamp);
  CheckOrnaments(Ornamental::bus);
}

void CityOrnaments::CheckOrnaments(Ornamental ornamental) {
  platform::Log::Info("ornamental:" + OrnamentalName(ornamental));
  if (CityOrnamentsManager::Current().GetCurrentItemsLv(ornamental) < kShownFromLevel) return;
  ShowKind(ornamental);
  // The bus row whichever kind: one income schedule per kind at level 2 or more.
  const float interval = CurrentBusRow().LvPSIncome;
  // The interval is also the first delay, so nothing is paid at the start. It stays fixed from
  // here on, whereas the amount is read anew at each payment: a bus level gained later changes the
  // sum but not the pace.
  InvokeRepeating("PlayIncomeTextSystem", interval, interval);
}

// Lamps are switched on only together with a decoration that was hidden; one already active is
// skipped, so repeating the call is harmless to it.
void CityOrnaments::ShowKind(Ornamental ornamental) {
  for (const OrnamentsType& entry : OrnamentsList) {
    if (entry.OrnamentType != ornamental) continue;
    for (const auto& ornament : entry.Ornaments) {
      if (!ornament || ornament->activeSelf()) continue;
      for (const auto& lamp : LampStandards) {
        if (lamp) lamp->SetActive(true);
      }
      ornament->SetActive(true);
    }
  }
}

// The amount is credited once per call, however many lamps show it: three lamps reading +5 still
// pay 5 in total.
void CityOrnaments::PlayIncomeTextSystem() {
  // Made once: longer than a string holds without the heap.
  static const std::string rise = "OrnamentsIncomeIn";
  const float amount = CurrentBusRow().LvPSIncomePrice;
  const std::string text = "+" + CoinsController::GetCoinUnitNumber(amount);
  for (const auto& lamp : LampStandards) {
    platform::GameObject* label = IncomeOf(lamp).IncomeText.get();
    if (!label) continue;
    label->SetActive(true);
    if (auto* mesh = label->GetComponent<platform::TextMesh>()) mesh->text = text;
    if (auto* animator = label->GetComponent<platform::Animator>()) animator->Play(rise);
  }
  CoinsController& coins = CoinsController::Instance();
  coins.IncreaseCoins(amount, false);
  IncomeTally::Paid(IncomeSource::Buses, amount);
}

void CityOrnaments::LvUpOrnamentsType(Ornamental ornamental) {
  platform::Log::Info("ornamental:" + OrnamentalName(ornamental));
  ShowKind(ornamental);
  // The callback remembers the subscription number. If it was added at 4 and the set is switched
  // off before the raise, the number is 5 and nothing flashes. Each level-up adds its own
  // callback, so two before one raise play the flash twice.
  CityOrnamentsManager::Current().OrnamentalPlayParticleEvent.Add(
      [self = platform::Ref<CityOrnaments>(this), subscription = subscription_] {
        if (self && self->subscription_ == subscription) self->PlayParticleEventType();
      });
}

void CityOrnaments::PlayParticleEventType() {
  PlayParticleSystem();
}

void CityOrnaments::PlayParticleSystem() {
  for (const auto& lamp : LampStandards) {
    if (platform::ParticleEffect* flash = IncomeOf(lamp).particleSystem.get()) flash->Play();
  }
}
