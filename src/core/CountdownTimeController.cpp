/*
 * Runs a per-world countdown that lives in the store: a started offer adds its seconds to the
 * stored value and raises a class-wide flag, and while that flag is up Update takes one second off
 * at every tick and rebuilds the text. Waking resumes a countdown left in the store. The tick that
 * reads zero lowers the flag, frees both offers to be taken again and calls the installed hook.
 * The seconds and the taken marks are kept per world, while the flag is one for the whole class.
 */
#include "core/CountdownTimeController.h"

#include <cmath>
#include <cstdio>

#include "core/SaveRepair.h"
#include "core/SharedTypes.h"
#include "core/StoreKeys.h"
#include "core/StoredValues.h"
#include "platform/ClassWide.h"
#include "platform/fx/Animator.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Time.h"

using platform::PlayerPrefs;

namespace {
platform::ClassWide<platform::Ref<CountdownTimeController>> instances;
platform::ClassWide<bool> off(false);
platform::ClassWide<CountdownTimeController::Ended> countdownEnded(nullptr);

void PlayOn(const platform::Ref<platform::GameObject>& object, const char* state) {
  if (!object) return;
  if (auto* animator = object->GetComponent<platform::Animator>()) animator->Play(state);
}

void PlayOn(const platform::Ref<MinuteRewardOffer>& offer, const char* state) {
  if (offer && offer->animator) offer->animator->Play(state);
}

bool Taken(const char* prefix) {
  return StoredValues::Text(StoreKeys::WorldKey(prefix), "0") == "1";
}
}  // namespace

CountdownTimeController* CountdownTimeController::Instances() {
  return instances->get();
}
bool CountdownTimeController::Off() {
  return *off;
}
void CountdownTimeController::SetOff(bool value) {
  *off = value;
}
CountdownTimeController::Ended& CountdownTimeController::CountdownEnded() {
  return *countdownEnded;
}

// The repaired value is cached and returned, not written back to the store.
float CountdownTimeController::SecondsLeft() {
  const std::string& key = StoreKeys::WorldKey(StoreKeys::MinuteRewardPrefix);
  secondsLeft_ = SaveRepair::CountdownSeconds(key, StoredValues::Float(key, 0.0f));
  return secondsLeft_;
}

void CountdownTimeController::SecondsLeft(float value) {
  secondsLeft_ = value;
  PlayerPrefs::SetFloat(StoreKeys::WorldKey(StoreKeys::MinuteRewardPrefix), value);
}

void CountdownTimeController::Awake() {
  *instances = platform::Ref<CountdownTimeController>(this);
  DetectionTimer();
}

void CountdownTimeController::DetectionTimer() {
  if (SecondsLeft() > 0) {
    SetOff(true);
    OpenTimer();
  }
  if (Taken(StoreKeys::IsPlayAdFivePrefix) && Taken(StoreKeys::IsPlayAdFifteenPrefix)) {
    SetCloseAllMinuteReward();
  }
}

void CountdownTimeController::OnStartTime(TimeType timeType) {
  const char* flag = nullptr;
  float duration = 0;
  if (timeType == TimeType::FifteenMinutes) {
    duration = 900;
    flag = StoreKeys::IsPlayAdFifteenPrefix;
  } else if (timeType == TimeType::FiveMinutes) {
    duration = 300;
    flag = StoreKeys::IsPlayAdFivePrefix;
  } else {
    // Another type leaves the countdown, the flag and the marks untouched.
    return;
  }
  CountDownTime = duration;
  // Time still running is kept: with 120 seconds left, the five-minute offer makes 420.
  SecondsLeft(SecondsLeft() + CountDownTime);
  SetOff(true);
  OpenTimer();
  PlayerPrefs::SetString(StoreKeys::WorldKey(flag), "1");
}

void CountdownTimeController::SetOpenMinuteReward(TimeType timeType) {
  for (const auto& offer : MinuteReward) {
    const bool bothTaken =
        Taken(StoreKeys::IsPlayAdFivePrefix) && Taken(StoreKeys::IsPlayAdFifteenPrefix);
    // Once both offers are taken nothing matches, so even the asked-for type slides out.
    const bool show = offer && offer->timeType == timeType && !bothTaken;
    PlayOn(offer, show ? "In" : "Out");
  }
}

void CountdownTimeController::SetCloseAllMinuteReward() {
  for (const auto& offer : MinuteReward) PlayOn(offer, "Out");
}

void CountdownTimeController::SetCloseAllMinuteReward(int index) {
  if (index >= 0 && index < static_cast<int>(MinuteReward.size())) {
    PlayOn(MinuteReward[static_cast<std::size_t>(index)], "Out");
  }
}

void CountdownTimeController::OpenTimer() {
  PlayOn(Timer, "In");
}
void CountdownTimeController::CloseTimer() {
  PlayOn(Timer, "Out");
}

void CountdownTimeController::Update() {
  if (!Off()) return;
  const float s = SecondsLeft();
  const float secs = std::fmod(s, 60.0f);
  if (!timer.Advance(platform::Time::deltaTime())) return;
  const int mins = static_cast<int>(s / 60.0f);
  // The text below shows the value from before this subtraction: a reading of 300 gives "5:00" and
  // stores 299. A reading of 0 gives "0:00", stores -1 and ends the countdown.
  SecondsLeft(SecondsLeft() - 1);
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", mins, static_cast<int>(std::lround(secs)));
  time = text;
  if (secs <= 0 && mins <= 0) {
    SetOff(false);
    // Both marks are cleared before the offers are opened, because SetOpenMinuteReward reads them
    // and would slide everything out if they still stood at "1".
    PlayerPrefs::SetString(StoreKeys::WorldKey(StoreKeys::IsPlayAdFivePrefix), "0");
    PlayerPrefs::SetString(StoreKeys::WorldKey(StoreKeys::IsPlayAdFifteenPrefix), "0");
    SetOpenMinuteReward(TimeType::FiveMinutes);
    CloseTimer();
    if (CountdownEnded()) CountdownEnded()();
  }
}
