/*
 * Pays out the offline-reward row held by MainPanelController through one of two exits. Closing
 * and quitting go through ClosePopUp and pay OfflineBaseReward, while the OfflineReward video
 * callback pays OfflineReward; both credit the wallet and the tally in IncreaseCoins and then
 * close the popup through MainPanel. The row is looked up afresh at each step, and without one
 * nothing is paid.
 */
#include "ui/OfflineRewardPopUp.h"

#include "core/CoinsController.h"
#include "core/IncomeTally.h"
#include "core/MainPanelController.h"
#include "services/VessaHelper.h"
#include "ui/FlyAniController.h"
#include "ui/MainPanel.h"

namespace {

constexpr int kPlainFlyCount = 100;
constexpr int kVideoFlyCount = 500;

// The row chosen at start-up; the popup is opened only once there is one.
const OfflineRewardData* ChosenRow() {
  const auto& row = MainPanelController::Instance().m_iOfflineRewaed();
  return row ? &*row : nullptr;
}

void Close() {
  if (MainPanel* panel = MainPanel::Instance()) panel->CloseOfflineRewaedPopup();
}

}  // namespace

void OfflineRewardPopUp::Awake() {
  const OfflineRewardData* row = ChosenRow();
  if (row && BasePirce) {
    BasePirce->text = "+" + CoinsController::GetCoinUnitNumber(row->OfflineBaseReward);
  }
}

void OfflineRewardPopUp::OnEnable() {
  vedioCallBack_ =
      VessaHelper::WatchVedioCallBack().Add([this](WatchVedioType type) { OnVedioCallBack(type); });
}

void OfflineRewardPopUp::OnDisable() {
  VessaHelper::WatchVedioCallBack().Remove(vedioCallBack_);
}

void OfflineRewardPopUp::OnApplicationQuit() {
  // Only an open popup hears the quit.
  ClosePopUp();
}

void OfflineRewardPopUp::OnPlayAd() {
  VessaHelper::Vessa_PlayVideoAD(WatchVedioType::OfflineReward);
}

void OfflineRewardPopUp::ClosePopUp() {
  if (const OfflineRewardData* row = ChosenRow()) {
    IncreaseCoins(row->OfflineBaseReward, kPlainFlyCount);
  }
  // Runs with or without a row, so the popup closes even when there was nothing to pay.
  Close();
}

void OfflineRewardPopUp::OnVedioCallBack(WatchVedioType obj) {
  // Other kinds of video report through the same event and must not pay here.
  if (obj != WatchVedioType::OfflineReward) return;
  // The video amount replaces the plain one.
  if (const OfflineRewardData* row = ChosenRow()) IncreaseCoins(row->OfflineReward, kVideoFlyCount);
  // The free Close() is used because ClosePopUp() would add the plain amount to the video one.
  Close();
}

void OfflineRewardPopUp::IncreaseCoins(float _coins, int count) {
  CoinsController::Instance().IncreaseCoins(_coins, true);
  IncomeTally::Paid(IncomeSource::OfflineReward, _coins);
  const MainPanel* panel = MainPanel::Instance();
  FlyAniController::Instance().ShowCoinsAnim(panel ? panel->CoinsAnimPosition() : glm::vec3(0.0f),
                                             count);
}
