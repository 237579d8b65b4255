/*
 * Times one appearance of the bonus and pays for its video. Enabling fills the clock and
 * subscribes to the reward; a run-out clock or a reward ends the appearance through UFOController,
 * and disabling drops both subscriptions. While IsPlayAd is set the clock stands still, and the
 * video's closing notice clears it.
 */
#include "ui/UFO.h"

#include <cmath>

#include "core/CoinsController.h"
#include "core/IncomeTally.h"
#include "core/PlayerProgress.h"
#include "platform/outside/AdMediation.h"
#include "platform/time/Time.h"
#include "services/SDKConstant.h"
#include "services/VessaHelper.h"
#include "tables/DataController.h"
#include "ui/FlyAniController.h"
#include "ui/MainPanel.h"
#include "ui/UFOController.h"

void UFO::OnEnable() {
  GameTime = CountDownTime;
  // An appearance hidden during its video leaves this true, since OnDisable also drops the closing
  // notice that would have cleared it.
  IsPlayAd = false;
  videoCallBack_ =
      VessaHelper::WatchVideoCallBack().Add([this](WatchVideoType type) { OnVideoCallBack(type); });
}

void UFO::OnDisable() {
  VessaHelper::WatchVideoCallBack().Remove(videoCallBack_);
  videoCallBack_ = 0;
  StopWaitingForClose();
}

void UFO::Update() {
  if (IsPlayAd) return;
  // Taken before the decrement: from 15, the 16th tick finds 0 and ends the appearance.
  const float minutes = std::trunc(GameTime / 60.0f);
  const float seconds = std::fmod(GameTime, 60.0f);
  if (!timer.Advance(platform::Time::deltaTime())) return;
  GameTime -= 1;
  if (seconds > 0 || minutes > 0) return;
  CountDownTime = GameTime = kAppearanceSeconds;
  if (UFOController* controller = UFOController::Instance()) controller->EndUFO();
}

void UFO::PlayWatchVideo() {
  // A refused video leaves the clock running and adds no subscription.
  if (!VessaHelper::Vessa_PlayVideoAD(WatchVideoType::UFOReward)) return;
  IsPlayAd = true;
  // A reward is paid before this notice; without one the appearance goes on
  // by the usual rules from here.
  StopWaitingForClose();
  videoClosed_ =
      platform::AdMediation::Current().notifications().rewardedVideoClosed.Add([this](bool) {
        IsPlayAd = false;
        StopWaitingForClose();
      });
}

void UFO::StopWaitingForClose() {
  // 0 stands for no subscription, so a repeated call does nothing.
  if (videoClosed_ == 0) return;
  platform::AdMediation::Current().notifications().rewardedVideoClosed.Remove(videoClosed_);
  videoClosed_ = 0;
}

void UFO::OnVideoCallBack(WatchVideoType videoType) {
  if (videoType != WatchVideoType::UFOReward) return;
  VessaHelper::Vessa_EventStatistics(SDKConstant::REWARDVIDEO_UFO);
  UFOController* controller = UFOController::Instance();
  // This switches off the object whose callback is running; what follows uses only locals and
  // shared instances.
  if (controller) controller->EndUFO();
  const int level = PlayerProgress::Instance().PlayerLevel();
  const auto reward = DataController::Instance().LevelUpDataList.at(level).LvExpectedReward;
  CoinsController::Instance().IncreaseCoins(static_cast<float>(reward), true);
  IncomeTally::Paid(IncomeSource::FlyingBonus, static_cast<float>(reward));
  if (MainPanel* panel = MainPanel::Instance()) {
    FlyAniController::Instance().ShowCoinsAnim(panel->CoinsAnimPosition(), 100);
  }
  if (controller) controller->StartTime();
  VessaHelper::Vessa_GetVideoAD();
}
