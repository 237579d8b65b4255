/*
 * Keeps a city speed boost open for as long as it is requested anew, and closes it when the
 * requests stop. Each request refills GameTime and passes the boost on to the current
 * CitysObjTools; Update then counts down in ticks and ends the boost there.
 */
#include "city/CitysTimeCountDown.h"

#include <cmath>

#include "city/CitysObjTools.h"
#include "platform/ClassWide.h"
#include "platform/time/Time.h"

namespace {
platform::ClassWide<platform::Ref<CitysTimeCountDown>> instances;
constexpr float kTickSeconds = 0.25f;
}  // namespace

CitysTimeCountDown* CitysTimeCountDown::Instances() {
  return instances->get();
}

void CitysTimeCountDown::Awake() {
  *instances = platform::Ref<CitysTimeCountDown>(this);
  GameTime = CountDownTime;
}

void CitysTimeCountDown::StartCarsSpeedOpen(fireworksType fireworksType) {
  Off = true;
  GameTime = CountDownTime;
  if (CitysObjTools* tools = CitysObjTools::Instances()) tools->AllCitySpeedOpen(fireworksType);
}

void CitysTimeCountDown::Update() {
  if (!Off) return;
  // Taken before the tick: with 0.25 the first tick sees 0.25, the second −0.75.
  const float left = std::fmod(GameTime, 60.0f);
  timer += platform::Time::deltaTime();
  if (timer < kTickSeconds) return;
  // Starts again from zero, so time beyond the quarter second is dropped and a tick can last
  // slightly longer on slow frames.
  timer = 0;
  GameTime -= 1;
  if (left <= 0) {
    Off = false;
    if (CitysObjTools* tools = CitysObjTools::Instances()) tools->AllCitySpeedClose();
  }
}
