/*
 * Pays the offline reward by one of two routes: closing the popup or quitting pays the base
 * amount, while the callback for an OfflineReward video pays the other. Both routes credit through
 * IncreaseCoins and then ask the main panel to close the popup. The video route works only between
 * OnEnable and OnDisable, which add and remove the callback.
 */
#include "ui/OfflineRewardPopUp.h"

#include "core/CoinsController.h"
#include "core/IncomeTally.h"
#include "core/PlayerProgress.h"
#include "services/VessaHelper.h"
#include "ui/FlyAniController.h"
#include "ui/MainPanel.h"

namespace {

constexpr int kPlainFlyCount = 100;
constexpr int kVideoFlyCount = 500;

// The row chosen at start-up; the popup is opened only once there is one.
const OfflineRewardData* ChosenRow() {
  // Null when no row was chosen; the paying methods then skip the payment but still close the
  // popup.
  const auto& row = PlayerProgress::Instance().ChosenOfflineReward();
  return row ? &*row : nullptr;
}

void Close() {
  if (MainPanel* panel = MainPanel::Instance()) panel->CloseOfflineRewardPopup();
}

}  // namespace

void OfflineRewardPopUp::Awake() {
  const OfflineRewardData* row = ChosenRow();
  if (row && PlainAmountText) {
    PlainAmountText->text = "+" + CoinsController::GetCoinUnitNumber(row->OfflineBaseReward);
  }
}

void OfflineRewardPopUp::OnEnable() {
  videoCallBack_ =
      VessaHelper::WatchVideoCallBack().Add([this](WatchVideoType type) { OnVideoCallBack(type); });
}

void OfflineRewardPopUp::OnDisable() {
  // The callback captures this object, so it must not stay registered after the object is gone.
  VessaHelper::WatchVideoCallBack().Remove(videoCallBack_);
}

void OfflineRewardPopUp::OnApplicationQuit() {
  // Only an open popup hears the quit.
  ClosePopUp();
}

void OfflineRewardPopUp::OnPlayAd() {
  VessaHelper::Vessa_PlayVideoAD(WatchVideoType::OfflineReward);
}

void OfflineRewardPopUp::ClosePopUp() {
  if (const OfflineRewardData* row = ChosenRow()) {
    IncreaseCoins(row->OfflineBaseReward, kPlainFlyCount);
  }
  Close();
}

void OfflineRewardPopUp::OnVideoCallBack(WatchVideoType obj) {
  if (obj != WatchVideoType::OfflineReward) return;
  // The video amount replaces the plain one.
  if (const OfflineRewardData* row = ChosenRow()) IncreaseCoins(row->OfflineReward, kVideoFlyCount);
  Close();
}

// The count goes only to the coin animation; the amount credited and tallied is _coins.
void OfflineRewardPopUp::IncreaseCoins(float _coins, int count) {
  CoinsController::Instance().IncreaseCoins(_coins, true);
  IncomeTally::Paid(IncomeSource::OfflineReward, _coins);
  const MainPanel* panel = MainPanel::Instance();
  FlyAniController::Instance().ShowCoinsAnim(panel ? panel->CoinsAnimPosition() : glm::vec3(0.0f),
                                             count);
}
