/*
 * Counts down the window of one offer and, when it runs out, asks the countdown controller to open
 * the other kind. A click freezes that count through IsPlayAd until the video event reports the
 * reward. The reward starts income time for this offer's kind and opens the other kind, then
 * closes them all if both are marked as taken.
 */
#include "ui/TimerMinuteReward.h"
#include "core/SharedTypes.h"

#include <cmath>

#include "city/CityTile.h"
#include "core/CountdownTimeController.h"
#include "core/Logger.h"
#include "core/StoreKeys.h"
#include "core/StoredValues.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "services/SDKConstant.h"
#include "services/VessaHelper.h"

namespace {

// Only the exact text "1" under the world's key counts as taken.
bool Taken(const char* prefix) {
  return StoredValues::Text(StoreKeys::WorldKey(prefix), "0") == "1";
}
}  // namespace

void TimerMinuteReward::Start() {
  if (!text) return;
  if (timeType == TimeType::FifteenMinutes) {
    text->text = "For 15 min";
  } else if (timeType == TimeType::FiveMinutes) {
    text->text = "For 5 min";
  }
}

void TimerMinuteReward::OnEnable() {
  GameTime = CountDownTime;
  timer.Restart();
  videoCallBack_ =
      VessaHelper::WatchVideoCallBack().Add([this](WatchVideoType type) { OnVideoCallBack(type); });
}

void TimerMinuteReward::OnDisable() {
  VessaHelper::WatchVideoCallBack().Remove(videoCallBack_);
  videoCallBack_ = 0;
}

// Any kind but fifteen minutes hands over to fifteen minutes.
TimeType TimerMinuteReward::OtherKind() const {
  return timeType == TimeType::FifteenMinutes ? TimeType::FiveMinutes : TimeType::FifteenMinutes;
}

void TimerMinuteReward::Update() {
  // Waiting for the video's result: the window and the button stay as they are.
  if (IsPlayAd) return;
  const bool ready = VessaHelper::Vessa_IsRewardedVideoReady();
  if (CountdownTimeController::Off() && ready) {
    // Only the remainder is tested, so the window has to stay under 60: one of 90 would end at 60.
    // From 30, the 31st tick finds 0 and asks for the other kind; later ticks find values below 0
    // and ask again, until OnEnable refills GameTime.
    const float left = std::fmod(GameTime, 60.0f);
    if (timer.Advance(platform::Time::deltaTime())) {
      GameTime -= 1;
      CountdownTimeController* countdown = CountdownTimeController::Instances();
      if (left <= 0 && countdown) countdown->SetOpenMinuteReward(OtherKind());
    }
  }
  if (auto* button = gameObject().GetComponent<platform::Button>()) button->interactable = ready;
}

void TimerMinuteReward::OnClick() {
  // Set before the call, so that a result delivered within it is not overwritten.
  IsPlayAd = true;
  VessaHelper::Vessa_PlayVideoAD(WatchVideoType::MinuteReward);
}

void TimerMinuteReward::OnVideoCallBack(WatchVideoType videoType) {
  if (videoType != WatchVideoType::MinuteReward) return;
  if (CityTile* city = CityTile::Instances()) city->OpenItemsTips(kDoubleIncomeTip);
  // Cleared ahead of the return below, so the window can run on even without a countdown
  // controller.
  IsPlayAd = false;
  Logger::Log("VessaHelp TimerMinuteReward OnVedioCallBack WatchVedioType:MinuteReward");
  CountdownTimeController* countdown = CountdownTimeController::Instances();
  if (!countdown) return;
  countdown->OnStartTime(timeType);
  if (timeType == TimeType::FifteenMinutes) {
    VessaHelper::Vessa_EventStatistics(SDKConstant::REWARDVIDEO_COIN15MIN);
    countdown->SetOpenMinuteReward(TimeType::FiveMinutes);
  } else {
    VessaHelper::Vessa_EventStatistics(SDKConstant::REWARDVIDEO_COIN5MIN);
    countdown->SetOpenMinuteReward(TimeType::FifteenMinutes);
  }
  if (Taken(StoreKeys::IsPlayAdFivePrefix) && Taken(StoreKeys::IsPlayAdFifteenPrefix)) {
    countdown->SetCloseAllMinuteReward();
  } else {
    VessaHelper::Vessa_GetVideoAD();
  }
}
