/*
 * Drives the main screen: on each frame it redraws the level bar, offers the claim when the bar is
 * full, marks the decoration button when one is affordable and opens the exit popup on Escape. A
 * claim enters through LvUpClicks and reaches LvUpPercentCall either at once or by way of a video
 * and OnVideoCallBack; there it is checked again, paid, and the level raised. World changes pass
 * through ChangeWorld to the scenes and the worlds popup. The popup methods share one class-wide
 * flag, kept by SetPopup.
 */
#include "ui/MainPanel.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "city/CityOrnamentsManager.h"
#include "city/CityTimeCountDown.h"
#include "core/CoinsController.h"
#include "core/IncomeTally.h"
#include "core/PlayerProgress.h"
#include "core/StoreKeys.h"
#include "core/StoredValues.h"
#include "core/TimerSpans.h"
#include "core/WorldPrices.h"
#include "platform/ClassWide.h"
#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/fx/Animator.h"
#include "platform/time/DateTime.h"
#include "services/HapticFeedbackController.h"
#include "services/ScenesController.h"
#include "services/VessaHelper.h"
#include "tables/DataController.h"
#include "tables/GameLimits.h"
#include "ui/ChangeScenariosWin.h"
#include "ui/FlyAniController.h"
#include "ui/ItemButton.h"

namespace {

// CoinsAnim turns any positive amount into its largest burst, so this value does not set the
// number of coins.
constexpr int kPayoutFlyCount = 100;

// One flag for all popups: it holds the last opening or closing, not a count of open ones.
platform::ClassWide<bool> popupOpen(false);

PlayerProgress& Progress() {
  return PlayerProgress::Instance();
}

const LevelUpData& CurrentLevelRow() {
  return DataController::Instance().LevelUpDataList.at(Progress().PlayerLevel());
}

// The child is found by its position, so the order of a button's children matters; with fewer than
// two there is none.
platform::GameObject* SecondChild(const platform::Ref<platform::Button>& button) {
  if (!button) return nullptr;
  const auto& children = button->gameObject().children();
  return children.size() > 1 ? children[1] : nullptr;
}

void SetSecondChildActive(const platform::Ref<platform::Button>& button, bool active) {
  if (platform::GameObject* child = SecondChild(button)) child->SetActive(active);
}

// The flag changes even when the popup object is unset.
void SetPopup(const platform::Ref<platform::GameObject>& popup, bool open) {
  *popupOpen = open;
  if (popup) popup->SetActive(open);
}

// A float as the shortest text that reads back as it: 100 -> "100".
std::string NumberText(float value) {
  // The shortest form of a float fits well within 32 characters, so the error code needs no check.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

}  // namespace

MainPanel* MainPanel::Instance() {
  // The cast gives null when no view is registered or when it is of another type.
  return dynamic_cast<MainPanel*>(MainPanelView::Instance());
}

bool MainPanel::IsCurrentPanel() {
  // True while a popup is open, whatever the name suggests; Update uses it to keep Escape from
  // opening the exit popup over another one.
  return *popupOpen;
}

void MainPanel::OnEnable() {
  // The handler holds this, so the token is kept for OnDisable to end the subscription.
  videoCallBack_ =
      VessaHelper::WatchVideoCallBack().Add([this](WatchVideoType type) { OnVideoCallBack(type); });
}

void MainPanel::OnDisable() {
  VessaHelper::WatchVideoCallBack().Remove(videoCallBack_);
}

void MainPanel::Start() {
  ShowLevel();
  const WorldId world = ScenesController::StoredWorld();
  // Without a stored world nothing is changed here, whereas ShowStoredGame falls back to world 1.
  if (world != WorldId::None) ChangeWorld(world);
}

void MainPanel::Update() {
  RefreshProgress();
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape) && !IsCurrentPanel()) {
    OpenExitPopup();
  }
  SetSecondChildActive(OrnamentalBtn, AnyDecorationAffordable());
}

glm::vec3 MainPanel::CoinsAnimPosition() const {
  return CoinsAnimPoint ? CoinsAnimPoint->transform().position() : glm::vec3(0.0f);
}

float MainPanel::LevelUpBarFill() {
  return Progress().LevelUpProgress();
}

void MainPanel::RefreshProgress() {
  const float p = LevelUpBarFill();
  if (processImg) processImg->setFillAmount(p);
  if (processText) {
    // Cut, not rounded: a fill of 0.999 shows 99.
    const int percent = static_cast<int>(p * 100.0f);
    const float most = Progress().ProgressMaxNumber();
    ShownProgress& shown = shownProgress_;
    if (percent != shown.percent || most != shown.most || processText->text != shown.text) {
      shown = {percent, most, std::to_string(percent) + " / " + NumberText(most)};
      processText->text = shown.text;
    }
  }
  if (!LvUpButton) return;
  // The fill must be exactly 1, the same test LvUpPercentCall makes, so 0.999 offers nothing. At
  // the top level a full bar offers nothing either.
  const bool claimable =
      p == 1.0f && static_cast<float>(Progress().PlayerLevel()) < Progress().TopPlayerLevel();
  if (auto* animator = LvUpButton->gameObject().GetComponent<platform::Animator>()) {
    animator->setEnabled(claimable);
  }
  SetSecondChildActive(LvUpButton, claimable);
  // The animator stops wherever it is, so the scale is put back by hand.
  if (!claimable) LvUpButton->transform().localScale = glm::vec3(1.0f);
  LvUpButton->interactable = claimable;
}

// From 2 up nothing is paid here: the reward waits for the video's callback, which claims with 3
// whatever was passed. Smaller values pay at once, after the ad call.
void MainPanel::LvUpClicks(int multiple) {
  if (multiple >= 2) {
    VessaHelper::Vessa_PlayVideoAD(WatchVideoType::TripleReward);
    return;
  }
  VessaHelper::Vessa_EventStatistics("Interstitial_levelup");
  VessaHelper::Vessa_PopAD();
  LvUpPercentCall(multiple);
}

void MainPanel::OnVideoCallBack(WatchVideoType videoType) {
  // Other videos, such as the one OnPlayAd starts, report through the same event.
  if (videoType != WatchVideoType::TripleReward) return;
  VessaHelper::Vessa_EventStatistics("rewardvideo_levelup");
  LvUpPercentCall(3);
  CloseUpgradePopup();
  VessaHelper::Vessa_GetVideoAD();
}

void MainPanel::LvUpPercentCall(int _multiple) {
  const int level = Progress().PlayerLevel();
  // The highest level has nothing to rise to: a claim left open there pays nothing.
  if (static_cast<float>(level) >= Progress().TopPlayerLevel()) return;
  // A video's callback arrives without a fresh look at the bar, so the claim is checked again
  // before paying.
  if (LevelUpBarFill() != 1.0f) return;
  if (level == 1) VessaHelper::Vessa_EventStatistics("level1");
  CoinsController& wallet = CoinsController::Instance();
  wallet.TempCoins(0);
  if (processImg) processImg->setFillAmount(0);
  // The multiple picks the column; it is not a factor.
  const LevelUpData& row = CurrentLevelRow();
  // The row belongs to the level being left, as it is fetched before the level rises. A claim with
  // 1 pays LvExpectedReward, one with 3 pays LvRewardTimes as it stands.
  const std::int64_t reward = _multiple < 2 ? row.LvExpectedReward : row.LvRewardTimes;
  wallet.IncreaseCoins(static_cast<float>(reward), true);
  IncomeTally::Paid(IncomeSource::LevelUp, static_cast<float>(reward));
  FlyAniController::Instance().ShowCoinsAnim(CoinsAnimPosition(), kPayoutFlyCount);
  const int next = level + 1;
  Progress().PlayerLevel(next);
  ShowLevel();
  VessaHelper::Vessa_EventStatistics("level" + std::to_string(next));
  // Equality, not at least: the mark appears on reaching this one level and goes at the next
  // level-up, if the popup was not opened before.
  SetSecondChildActive(WorldsButton, next == GameLimits::kWorldUnlockLevels[1]);
  // A video's reward comes after this frame's refresh; a tap before the next
  // one would find the claim still offered on the emptied bar.
  RefreshProgress();
}

namespace {

// The next prices of both decorations, none when both are at the top.
std::optional<std::pair<float, float>> DecorationPrices() {
  CityOrnamentsManager* decorations = CityOrnamentsManager::Instances();
  if (!decorations) return std::nullopt;
  const int busLv = decorations->GetCurrentItemsLv(Ornamental::bus);
  const int streetlampLv = decorations->GetCurrentItemsLv(Ornamental::streetlamp);
  if (busLv >= GameLimits::kTopDecorationLevel && streetlampLv >= GameLimits::kTopDecorationLevel)
    return std::nullopt;
  return std::pair{DecorationPrice(Ornamental::bus, busLv),
                   DecorationPrice(Ornamental::streetlamp, streetlampLv)};
}

}  // namespace

// A balance equal to the price is enough here, unlike in ItemButton, which wants coins left over:
// 100 against 100 gives true.
bool MainPanel::DetectionRedPoints(Ornamental ornamental) {
  if (ornamental != Ornamental::bus && ornamental != Ornamental::streetlamp) return false;
  const auto prices = DecorationPrices();
  if (!prices) return false;
  const float price = ornamental == Ornamental::bus ? prices->first : prices->second;
  return CoinsController::Instance().Coins() - price >= 0;
}

bool MainPanel::AnyDecorationAffordable() {
  // Levels and balance read once for both.
  const auto prices = DecorationPrices();
  if (!prices) return false;
  const float balance = CoinsController::Instance().Coins();
  return balance - prices->first >= 0 || balance - prices->second >= 0;
}

// Redraws only levels and prices; the greyed look follows from each button's own Update.
void MainPanel::InitMainPanel() {
  if (!Root) return;
  for (ItemButton* button : Root->GetComponentsInChildren<ItemButton>()) {
    button->RefreshLevelUp(button->itemType);
    button->RefreshPrice(button->itemType);
  }
}

// The two receivers are told separately, so the world can change before the worlds popup has ever
// been opened.
void MainPanel::ChangeWorld(WorldId world) {
  if (ScenesController* scenes = ScenesController::Instance()) scenes->ChangeScenarios(world);
  if (ChangeScenariosWin* popup = ChangeScenariosWin::Instance()) popup->RefreshUIState(world);
}

void MainPanel::ChangeWorld_1() {
  ChangeWorld(WorldId::World_1);
}
void MainPanel::ChangeWorld_2() {
  ChangeWorld(WorldId::World_2);
}
void MainPanel::ChangeWorld_3() {
  ChangeWorld(WorldId::World_3);
}
void MainPanel::ChangeWorld_4() {
  ChangeWorld(WorldId::World_4);
}

void MainPanel::ShowStoredGame() {
  ShowLevel();
  const WorldId world = ScenesController::StoredWorld();
  ChangeWorld(world == WorldId::None ? WorldId::World_1 : world);
  PlayerProgress::Instance().Init();
}

void MainPanel::AllCarsSpeedOpen() {
  // With nothing stored the default applies, so vibration counts as on until it is turned off.
  if (StoredValues::Text(StoreKeys::IsVibrationOnOff, "on") == "on") {
    HapticFeedbackController::Instances().AndroidHapticFeedbacks(AndroidFeedbackType::Strong);
  }
  if (CityTimeCountDown* boost = CityTimeCountDown::Instances()) {
    boost->StartCarsSpeedOpen(fireworksType::white);
  }
}

void MainPanel::OnRequestAd() {
  VessaHelper::Vessa_GetVideoAD();
}

void MainPanel::OnPlayAd() {
  VessaHelper::Vessa_PlayVideoAD(WatchVideoType::MinuteReward);
}

void MainPanel::QuitGame() {
  // The leaving time is stored after this call, so Quit has to return rather than end the process
  // at once.
  platform::Application::Quit();
  TimerSpans::Instances().SaveDateTime(StoreKeys::OfflineRewardDataTime, platform::Clock::Now());
}

void MainPanel::ShowLevel() {
  if (Lv) Lv->text = "LV." + std::to_string(Progress().PlayerLevel());
}

void MainPanel::OpenVenueStandsPopUp() {
  SetPopup(venueStandsPopUp, true);
  // Shown again by the next frame's check while still due.
  SetSecondChildActive(OrnamentalBtn, false);
}

void MainPanel::CloseVenueStandsPopUp() {
  SetPopup(venueStandsPopUp, false);
  CityOrnamentsManager* decorations = CityOrnamentsManager::Instances();
  if (!decorations || decorations->OrnamentalPlayParticleEvent.size() == 0) return;
  // Clearing right after raising makes each handler run once; otherwise the next closing would
  // play the same effects again.
  decorations->OrnamentalPlayParticleEvent.Raise();
  decorations->OrnamentalPlayParticleEvent.Clear();
}

void MainPanel::OpenUpgradePopup() {
  if (LvBaseCoins) {
    // Shows the pay of a plain claim, not the video's LvRewardTimes.
    LvBaseCoins->text = "+" + CoinsController::GetCoinUnitNumber(
                                  static_cast<float>(CurrentLevelRow().LvExpectedReward));
  }
  SetPopup(UpgradePopup, true);
}

void MainPanel::CloseUpgradePopup() {
  SetPopup(UpgradePopup, false);
}

void MainPanel::OpenChangeScenariosPopup() {
  // Opening the popup counts as having seen the mark; LvUpPercentCall is what brings it back.
  SetSecondChildActive(WorldsButton, false);
  SetPopup(WorldsPopup, true);
}

void MainPanel::CloseChangeScenariosPopup() {
  SetPopup(WorldsPopup, false);
}

// This pair and the ones below go through SetPopup instead of switching the object themselves;
// otherwise Escape would open the exit popup over an open window.
void MainPanel::OpenSettingPopup() {
  SetPopup(SettingPopup, true);
}

void MainPanel::CloseSettingPopup() {
  SetPopup(SettingPopup, false);
}

void MainPanel::OpenExitPopup() {
  SetPopup(ExitPopup, true);
}

// Clears the flag, so that Escape can open the popup again.
void MainPanel::CloseExitPopup() {
  SetPopup(ExitPopup, false);
}

void MainPanel::OpenNewGarbagePopup() {
  SetPopup(NewGarbagePopup, true);
}

void MainPanel::CloseNewGarbagePopup() {
  SetPopup(NewGarbagePopup, false);
}

void MainPanel::OpenOfflineRewardPopup() {
  SetPopup(OfflineRewardWindow, true);
}

void MainPanel::CloseOfflineRewardPopup() {
  SetPopup(OfflineRewardWindow, false);
}
