/*
 * Opens the city's speed boost on request and closes it after two timer ticks, unless another
 * request resets the count first. Update returns at once while Off is false, so the timer only
 * advances during a boost.
 */
#include "city/CityTimeCountDown.h"

#include <cmath>

#include "city/CityObjTools.h"
#include "platform/ClassWide.h"
#include "platform/time/Time.h"

namespace {
platform::ClassWide<platform::Ref<CityTimeCountDown>> instances;
}  // namespace

CityTimeCountDown* CityTimeCountDown::Instances() {
  return instances->get();
}

void CityTimeCountDown::Awake() {
  *instances = platform::Ref<CityTimeCountDown>(this);
  GameTime = CountDownTime;
}

void CityTimeCountDown::StartCarsSpeedOpen(fireworksType fireworksType) {
  Off = true;
  GameTime = CountDownTime;
  if (CityObjTools* tools = CityObjTools::Instances()) tools->AllCitySpeedOpen(fireworksType);
}

void CityTimeCountDown::Update() {
  if (!Off) return;
  // Taken before the tick: with 0.25 the first tick sees 0.25, the second −0.75.
  const float left = std::fmod(GameTime, 60.0f);
  if (!timer.Advance(platform::Time::deltaTime())) return;
  GameTime -= 1;
  // Tests the count from before the subtraction; fmod keeps the sign, so −0.75 stays negative and
  // closes.
  if (left <= 0) {
    Off = false;
    if (CityObjTools* tools = CityObjTools::Instances()) tools->AllCitySpeedClose();
  }
}
