/*
 * Runs a two-phase cycle off one clock. Update lowers GameTime on ticks that come while a rewarded
 * video is ready, and at zero EndPhase either brings on the offer or starts a new wait. A new
 * offer leaves a request that Update turns into the ring's drain; a watched video arrives through
 * the video event, refills the clock and raises the boost flag. The class-wide flags carry the
 * state between these steps, so their order in Update matters.
 */
#include "ui/SpeedRewardController.h"
#include "core/SharedTypes.h"

#include <cmath>

#include "city/CityItemsTips.h"
#include "city/CityObjTools.h"
#include "city/CityTile.h"
#include "city/CityTimeCountDown.h"
#include "platform/ClassWide.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "services/SDKConstant.h"
#include "services/VessaHelper.h"

namespace {
platform::ClassWide<platform::Ref<SpeedRewardController>> instances;
platform::ClassWide<bool> isOpenClose(true);
platform::ClassWide<bool> isOpenProcessImage(false);
platform::ClassWide<bool> isOpenProcess(false);

constexpr float kWaitSeconds = 80;
constexpr float kOfferSeconds = 15;
}  // namespace

SpeedRewardController* SpeedRewardController::Instances() {
  return instances->get();
}
bool SpeedRewardController::IsOpenClose() {
  return *isOpenClose;
}
void SpeedRewardController::SetIsOpenClose(bool value) {
  *isOpenClose = value;
}
bool SpeedRewardController::IsOpenProcessImage() {
  return *isOpenProcessImage;
}
void SpeedRewardController::SetIsOpenProcessImage(bool value) {
  *isOpenProcessImage = value;
}
bool SpeedRewardController::IsOpenProcess() {
  return *isOpenProcess;
}
void SpeedRewardController::SetIsOpenProcess(bool value) {
  *isOpenProcess = value;
}
bool SpeedRewardController::MaxSpeedTag() {
  return CityItemsTips::SpeedBoostRuns();
}
void SpeedRewardController::SetMaxSpeedTag(bool value) {
  CityItemsTips::SetSpeedBoostRuns(value);
}

void SpeedRewardController::Start() {
  *instances = platform::Ref<SpeedRewardController>(this);
}

void SpeedRewardController::OnEnable() {
  GameTime = CountDownTime;
  SetIsOpenClose(true);
  // The handler captures `this`, so its token is kept for OnDisable to take it off again.
  videoCallBack_ =
      VessaHelper::WatchVideoCallBack().Add([this](WatchVideoType type) { OnVideoCallBack(type); });
}

void SpeedRewardController::OnDisable() {
  VessaHelper::WatchVideoCallBack().Remove(videoCallBack_);
  videoCallBack_ = 0;
}

void SpeedRewardController::Update() {
  const bool ready = VessaHelper::Vessa_IsRewardedVideoReady();
  if (ready) {
    // Both parts are taken before the tick lowers GameTime, so a phase ends on the tick that finds
    // 0: one of 15 ends on the 16th tick. The minutes keep 60 from passing for the end, as its
    // remainder alone is 0.
    const float minutes = std::trunc(GameTime / 60.0f);
    const float seconds = std::fmod(GameTime, 60.0f);
    if (timer.Advance(platform::Time::deltaTime())) {
      GameTime -= 1;
      if (seconds <= 0 && minutes <= 0) EndPhase();
    }
  }
  if (IsOpenProcess()) {
    if (CityTimeCountDown* countdown = CityTimeCountDown::Instances()) {
      countdown->StartCarsSpeedOpen(fireworksType::yellow);
    }
  }
  // Read after the clock step, so a request raised by EndPhase above is served in the same frame;
  // lowering it first gives one drain for each request.
  if (IsOpenProcessImage()) {
    SetIsOpenProcessImage(false);
    DrainRing();
  }
  // Without a ready video this runs every frame, keeping the offer hidden and the ring full while
  // GameTime stands still.
  if (!ready) ProcessCallBack();
}

void SpeedRewardController::DrainRing() {
  if (!processImg) return;
  auto& tweens = gameObject().scene().system<platform::Tweens>();
  // The ring is read through `this`, which the tween ends with: a captured
  // handle would not fit in the functions' own storage.
  processTween = tweens.To<float>(
      *this, [this] { return processImg ? processImg->fillAmount() : 0.0f; },
      [this](float fill) {
        if (processImg) processImg->setFillAmount(fill);
      },
      0.0f, kOfferSeconds);
  processTween.OnComplete([this] { ProcessCallBack(); });
}

void SpeedRewardController::EndPhase() {
  // The flag still describes the phase now ending: true brings on the offer, false a new wait.
  if (IsOpenClose()) {
    SetIsOpenProcessImage(true);
    CountDownTime = GameTime = kOfferSeconds;
    ShowSpeedObject(true);
    SetIsOpenClose(false);
    return;
  }
  CountDownTime = GameTime = kWaitSeconds;
  SetIsOpenClose(true);
  SetIsOpenProcess(false);
  if (CityTile* city = CityTile::Instances()) city->CloseItemsTips(kSpeedTip);
  SetMaxSpeedTag(false);
}

void SpeedRewardController::ProcessCallBack() {
  ShowSpeedObject(false);
  if (processImg) processImg->setFillAmount(1.0f);
  // False sends the clock's next run-out to the part of EndPhase that starts a wait.
  SetIsOpenClose(false);
  processTween.Kill();
  // Only the reward's own boost: a speed burst the player tapped for is not
  // this offer's to end (without videos it would never run at all).
  if (!IsOpenProcess()) return;
  if (CityObjTools* tools = CityObjTools::Instances()) tools->AllCitySpeedClose();
}

void SpeedRewardController::OnClick() {
  VessaHelper::Vessa_PlayVideoAD(WatchVideoType::SpeedReward);
}

void SpeedRewardController::OnVideoCallBack(WatchVideoType videoType) {
  if (videoType != WatchVideoType::SpeedReward) return;
  SetMaxSpeedTag(true);
  VessaHelper::Vessa_EventStatistics(SDKConstant::REWARDVIDEO_SPEED);
  if (CityTile* city = CityTile::Instances()) city->OpenItemsTips(kSpeedTip);
  SetIsOpenProcess(true);
  // The boost gets a full 15 from the moment of the reward, however little of the offer was left.
  CountDownTime = GameTime = kOfferSeconds;
  ShowSpeedObject(false);
  VessaHelper::Vessa_GetVideoAD();
}

void SpeedRewardController::ShowSpeedObject(bool shown) {
  if (SpeedObject) SpeedObject->SetActive(shown);
}
