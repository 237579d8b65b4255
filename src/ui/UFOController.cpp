/*
 * Alternates between a wait and the bonus being out, with UFOOff telling which. Update counts only
 * during the wait; the tick that finds 0 lowers the flag and calls StartUFO. EndUFO and StartTime,
 * which the bonus itself also calls, raise it again with a full clock.
 */
#include "ui/UFOController.h"

#include <cmath>

#include "platform/ClassWide.h"
#include "platform/time/Time.h"
#include "platform/tween/PathAnimation.h"
#include "services/VessaHelper.h"
#include "ui/UFO.h"

namespace {
platform::ClassWide<platform::Ref<UFOController>> instance;
platform::ClassWide<bool> ufoOff(true);
}  // namespace

UFOController* UFOController::Instance() {
  return instance->get();
}
bool UFOController::UFOOff() {
  return *ufoOff;
}
void UFOController::SetUFOOff(bool value) {
  *ufoOff = value;
}

void UFOController::Awake() {
  *instance = platform::Ref<UFOController>(this);
  GameTime = CountDownTime;
}

void UFOController::Update() {
  const bool ready = VessaHelper::Vessa_IsRewardedVideoReady();
  if (UFOOff() && ready) {
    const float minutes = std::trunc(GameTime / 60.0f);
    const float seconds = std::fmod(GameTime, 60.0f);
    if (timer.Advance(platform::Time::deltaTime())) {
      GameTime -= 1;
      if (seconds <= 0 && minutes <= 0) {
        SetUFOOff(false);
        StartUFO();
      }
    }
  }
  // No video is ready while one plays. Here the game runs on behind it (a
  // phone pauses the game), so the bonus waits out its own video's result.
  if (!ready && !BonusVideoShowing()) EndUFO();
}

void UFOController::StartUFO() {
  if (!UFO) return;
  if (platform::PathAnimation* path = FlightPath()) path->Play();
  UFO->SetActive(true);
}

void UFOController::EndUFO() {
  // Update comes here on each frame of a wait that has no ready video, so the wait starts over
  // instead of resuming: one such frame with 3 left puts it back to 30.
  GameTime = CountDownTime;
  timer.Restart();
  if (platform::PathAnimation* path = FlightPath()) path->Pause();
  if (UFO) UFO->SetActive(false);
  SetUFOOff(true);
}

void UFOController::StartTime() {
  GameTime = CountDownTime;
  timer.Restart();
  SetUFOOff(true);
}

platform::PathAnimation* UFOController::FlightPath() const {
  return UFO ? UFO->GetComponent<platform::PathAnimation>() : nullptr;
}

bool UFOController::BonusVideoShowing() const {
  // The member UFO hides the class of the same name here, hence the leading `::`.
  const ::UFO* bonus = UFO ? UFO->GetComponent<::UFO>() : nullptr;
  // IsPlayAd alone is not enough: it can stay true on a hidden bonus until its next OnEnable.
  return bonus && bonus->isActiveAndEnabled() && bonus->IsPlayAd;
}
