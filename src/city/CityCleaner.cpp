/*
 * Turns rubbish touched by the cleaner's trigger into coins. A pickup runs in two stages: the
 * touch checks the garbage level, plays the effects and shrinks the item, and a delayed call then
 * pays out. The payout reads price and offer when it runs, shows a floating number, fills the
 * wallet and, within limits, the level-up coins. The last number shown is remembered so that
 * payouts in quick succession share one label.
 */
#include "city/CityCleaner.h"

#include <memory>

#include "city/CityGarbageItem.h"
#include "city/CityObjTools.h"
#include "city/FigureEmoji.h"
#include "core/CoinsController.h"
#include "core/CountdownTimeController.h"
#include "core/IncomeTally.h"
#include "core/Logger.h"
#include "core/PlayerProgress.h"
#include "core/SceneTags.h"
#include "effects/StoppedEffectRemover.h"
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

CityCleaner::CityCleaner() {
  // Invoke finds the payout by this name, so it must match the string in PickUp.
  RegisterCall("IncreaseCoins", [this] { IncreaseCoins(); });
}

void CityCleaner::OnTriggerEnter(platform::Collider& other) {
  platform::GameObject& object = other.gameObject();
  if (object.tag == SceneTags::kRubbish) PickUp(object);
  if (object.tag == SceneTags::kPlayer) {
    if (auto* reaction = object.GetComponent<FigureEmoji>()) reaction->ShowEmoji();
  }
}

void CityCleaner::PickUp(platform::GameObject& item) {
  // Every item is touched once only, whether or not it may be taken.
  if (auto* box = item.GetComponent<platform::BoxCollider>()) box->setEnabled(false);
  if (!Takes(item)) return;
  // Takes has already found the CityGarbageItem, so the component is not null here.
  SpawnPickupEffects(item.GetComponent<CityGarbageItem>()->garbageType);
  gameObject().scene().system<platform::Tweens>().Scale(item.transform(), glm::vec3(0.0f), 0.1f);
  // The delayed call carries nothing about the item: every pickup pays the same price, set by the
  // tools level at that moment.
  Invoke("IncreaseCoins", 1.0f);
}

bool CityCleaner::Takes(const platform::GameObject& item) {
  const auto* garbage = item.GetComponent<CityGarbageItem>();
  // The player's level is inclusive: at garbage level 3, items of levels 1 to 3 are taken and
  // level 4 is not.
  return garbage && garbage->garbageLv <= PlayerProgress::Instance().GarbageLevel();
}

void CityCleaner::SpawnPickupEffects(::GarbageType type) {
  // Each entry of this type spawns its own effect. With no matching entry nothing is shown, but
  // the payout still follows.
  for (const MashTypeL& entry : GarbageType) {
    if (entry.garbageType != type) continue;
    Logger::Log(GarbageTypeName(type));
    platform::GameObject& effect = gameObject().scene().Instantiate(entry.ps, &gameObject());
    effect.transform().localScale = glm::vec3(1.0f);
    if (auto* particles = effect.GetComponent<platform::ParticleEffect>()) {
      // The 1 is the normal pace and both speeds add to it: a city speed of 0.5 and a temporary
      // 0.25 play the effect at 1.75.
      particles->simulationSpeed =
          PlayerProgress::Instance().CitySpeed() + 1.0f + CityObjTools::TempCitySpeed();
    }
    // Spent effects go, so that a long run does not pile them up.
    if (!effect.GetComponent<StoppedEffectRemover>()) effect.AddComponent<StoppedEffectRemover>();
  }
}

void CityCleaner::IncreaseCoins() {
  PlayerProgress& progression = PlayerProgress::Instance();
  CoinsController& wallet = CoinsController::Instance();
  // Double income counts as it stands now, not as it stood at the pickup.
  const float multiple = CountdownTimeController::Off() ? 2.0f : 1.0f;
  const float single =
      DataController::Instance().ToolsDataList.at(progression.ToolsLevel()).BasePrice;
  const float amount = single * multiple;
  // The tally gets the single price and the multiple apart, so it can tell the offer's share: a
  // BasePrice of 5 under double income is 5 and 2, while the wallet gets 10.
  IncomeTally::PaidWithOffer(IncomeSource::Garbage, single, multiple);
  ShowNumber(amount);
  if (CoinParticleSystem) CoinParticleSystem->Play();
  wallet.IncreaseCoins(amount, false);
  // The wallet is already paid; from here on only the level-up coins are at stake, and a full bar
  // takes no more of them.
  if (LevelUpBarFill() == 1.0f) return;
  // Level-up coins also stop once the player is above the top level: with a top of 10, level 10
  // still collects and level 11 does not.
  if (progression.TopPlayerLevel() < static_cast<float>(progression.PlayerLevel())) {
    return;
  }
  wallet.TempCoins(wallet.TempCoins() + amount);
}

float CityCleaner::LevelUpBarFill() {
  return PlayerProgress::Instance().LevelUpProgress();
}

void CityCleaner::ShowNumber(float amount) {
  // Made once: the path is longer than a string holds without the heap.
  static const std::string path = kNumberPath;
  const auto asset =
      std::dynamic_pointer_cast<platform::TemplateAsset>(platform::Resources::Load(path));
  if (!asset) {
    platform::Log::Error("CitysCleaner: no template at resource path \"" + path +
                         "\" for the floating number; the payout goes on without it");
    return;
  }
  // The text sits on the number's first child; null when there is no child or it has no TextMesh.
  const auto labelOf = [](platform::GameObject& number) -> platform::TextMesh* {
    const auto& children = number.children();
    return children.empty() ? nullptr : children.front()->GetComponent<platform::TextMesh>();
  };
  // Made under the cleaner's parent, not the cleaner, so the number does not move along with it.
  platform::GameObject& number =
      gameObject().scene().Instantiate(asset->recipe(), gameObject().parent());
  platform::TextMesh* label = labelOf(number);
  if (label) label->text = "+" + CoinsController::GetCoinUnitNumber(amount);
  // Listed before the merge below, so a number whose label gets hidden is in the pool too.
  if (CityObjTools* tools = CityObjTools::Instances()) tools->NumberListPool.emplace_back(number);

  // Each payout keeps its own number, but one shortly after another shows
  // on the one already rising, as their sum.
  const double now = platform::Time::time();
  // The last number may have ended its animation since, so it is used only while it exists and is
  // not being destroyed.
  platform::TextMesh* shown =
      lastNumber_ && !lastNumber_->destroying() ? labelOf(*lastNumber_) : nullptr;
  // The window runs from the first payout, as lastNumberTime_ stays unchanged on a merge. If it
  // were 1 second, payouts of 5 at 0, 0.6 and 1.2 s would show "+10" on the first number and a new
  // "+5" for the third.
  if (shown && label && now - lastNumberTime_ < NumberMergeSeconds) {
    lastNumberAmount_ += amount;
    shown->text = "+" + CoinsController::GetCoinUnitNumber(lastNumberAmount_);
    // Hides only the new label; its number object stays in the scene.
    label->gameObject().SetActive(false);
    return;
  }
  // This number now collects the payouts that follow, and its own amount starts the sum.
  lastNumber_ = number;
  lastNumberAmount_ = amount;
  lastNumberTime_ = now;
}
