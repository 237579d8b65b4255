/*
 * Shows the decorations of a set, pays its income at intervals and flashes its lamps after a level
 * has risen. At start both kinds are checked, and each that has reached the display level is shown
 * and gets a repeating payment. Later rises arrive through the manager's event: the decorations
 * appear at once, while the flash is queued on a second event until that one is raised. Switching
 * the set off ends the subscription and also silences flashes already queued.
 */
#include "city/CitysOrnaments.h"

#include <stdexcept>

#include "city/CitysOrnamentsIncome.h"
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
  const int level = CitysOrnamentlsManager::Current().GetCurrentItemsLv(Ornamental::bus);
  return DataController::Instance().BusDataList.at(level);
}

// An empty lamp reference and a lamp without the component end in the same exception, so callers
// can use the result without a check. The label and the flash inside it may still be null.
CitysOrnamentsIncome& IncomeOf(const platform::Ref<platform::GameObject>& lamp) {
  CitysOrnamentsIncome* income = lamp ? lamp->GetComponent<CitysOrnamentsIncome>() : nullptr;
  if (!income) {
    throw std::logic_error("A lamp standard of a decoration set carries no CitysOrnamentsIncome");
  }
  return *income;
}
}  // namespace

void CitysOrnaments::Awake() {
  // InvokeRepeating finds its target by this text, so the name here and the one used when
  // scheduling must stay the same.
  RegisterCall("PlayIncomeTextSystem", [this] { PlayIncomeTextSystem(); });
}

void CitysOrnaments::OnEnable() {
  // Without a manager there are no level-ups to hear.
  CitysOrnamentlsManager* manager = CitysOrnamentlsManager::Instances();
  if (!manager) return;
  lvUpToken_ =
      manager->OrnamentalLvUpEvent.Add([this](Ornamental kind) { LvUpOrnamentsType(kind); });
  subscribedTo_ = platform::Ref<CitysOrnamentlsManager>(manager);
}

void CitysOrnaments::OnDisable() {
  // The manager that was subscribed to is remembered, because the current instance may be another
  // one by now and the token belongs to the first.
  if (CitysOrnamentlsManager* manager = subscribedTo_.get()) {
    manager->OrnamentalLvUpEvent.Remove(lvUpToken_);
  }
  subscribedTo_ = nullptr;
  ++subscription_;
}

void CitysOrnaments::Start() {
  OrnamentsDetection();
}

void CitysOrnaments::OrnamentsDetection() {
  platform::Log::Info("OrnamentsDetection");
  CheckedsOrnaments(Ornamental::streetlamp);
  CheckedsOrnaments(Ornamental::bus);
}

void CitysOrnaments::CheckedsOrnaments(Ornamental ornamental) {
  platform::Log::Info("ornamental:" + OrnamentalName(ornamental));
  if (CitysOrnamentlsManager::Current().GetCurrentItemsLv(ornamental) < kShownFromLevel) return;
  ShowKind(ornamental);
  // The bus row whichever kind: one income schedule per kind at level 2 or more.
  const float interval = CurrentBusRow().LvPSIncome;
  // The interval is also the initial delay, so the first payment comes one full interval after the
  // check and not at once.
  InvokeRepeating("PlayIncomeTextSystem", interval, interval);
}

void CitysOrnaments::ShowKind(Ornamental ornamental) {
  for (const OrnamentsType& entry : OrnamentsList) {
    if (entry.OrnamentType != ornamental) continue;
    for (const auto& ornament : entry.Ornaments) {
      // Decorations already visible are skipped together with the lamp loop below, so lamps are
      // switched on just when something of this kind newly appears. The lamps belong to the whole
      // set, whatever the kind.
      if (!ornament || ornament->activeSelf()) continue;
      for (const auto& lamp : Lampstandard) {
        if (lamp) lamp->SetActive(true);
      }
      ornament->SetActive(true);
    }
  }
}

void CitysOrnaments::PlayIncomeTextSystem() {
  // Made once: longer than a string holds without the heap.
  static const std::string rise = "OrnamentsIncomeIn";
  // The amount is paid once per call, however many lamps show it: with 3 lamps and a price of 10,
  // three labels read the same sum but the balance rises by 10.
  const float amount = CurrentBusRow().LvPSIncomePrice;
  const std::string text = "+" + CoinsController::GetCoinUnitNumber(amount);
  for (const auto& lamp : Lampstandard) {
    platform::GameObject* label = IncomeOf(lamp).IncomeText.get();
    if (!label) continue;
    label->SetActive(true);
    if (auto* mesh = label->GetComponent<platform::TextMesh>()) mesh->text = text;
    if (auto* animator = label->GetComponent<platform::Animator>()) animator->Play(rise);
  }
  CoinsController& coins = CoinsController::Instance();
  coins.Coins(coins.Coins() + amount);
  IncomeTally::Paid(IncomeSource::Buses, amount);
}

void CitysOrnaments::LvUpOrnamentsType(Ornamental ornamental) {
  platform::Log::Info("ornamental:" + OrnamentalName(ornamental));
  ShowKind(ornamental);
  CitysOrnamentlsManager::Current().OrnamentalPlayParticleEvent.Add(
      [self = platform::Ref<CitysOrnaments>(this), subscription = subscription_] {
        // The queued call may run long after the set was destroyed or switched off. The reference
        // covers the first case and the counter the second: a flash queued at count 0 does nothing
        // once OnDisable has moved the count to 1, even if the set is active again.
        if (self && self->subscription_ == subscription) self->PlayParticleEventType();
      });
}

void CitysOrnaments::PlayParticleEventType() {
  PlayParticleSystem();
}

void CitysOrnaments::PlayParticleSystem() {
  for (const auto& lamp : Lampstandard) {
    if (platform::ParticleEffect* flash = IncomeOf(lamp).particleSystem.get()) flash->Play();
  }
}
