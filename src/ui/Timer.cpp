/*
 * Polls the countdown each frame, leaving the label untouched when either is absent.
 */
#include "ui/Timer.h"

#include "core/CountdownTimeController.h"

void Timer::Update() {
  CountdownTimeController* countdown = CountdownTimeController::Instances();
  if (timer && countdown) timer->text = countdown->GetCurrentTime();
}
