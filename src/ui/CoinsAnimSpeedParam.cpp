/*
 * Turns a speed setting into amounts per frame: StartedNow stamps a copy with the time and a
 * random factor, and Speed reads the ramp from that copy.
 */
#include "ui/CoinsAnimSpeedParam.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/device/Random.h"
#include "platform/time/Time.h"

namespace {
// A ramp without length would divide by zero.
constexpr float kShortestRamp = 0.1f;
}  // namespace

CoinsAnimSpeedParam CoinsAnimSpeedParam::StartedNow() const {
  CoinsAnimSpeedParam started = *this;
  if (started.timeToReachEndSpeed <= 0.0f) started.timeToReachEndSpeed = kShortestRamp;
  started.startTime = platform::Time::time();
  started.randomFactor = platform::Random::Visual().Range(1.0f - randomSpread, 1.0f + randomSpread);
  return started;
}

float CoinsAnimSpeedParam::Speed() const {
  const float ramp = static_cast<float>(platform::Time::time() - startTime) / timeToReachEndSpeed;
  // From 5 to 20 over 3 seconds, 1.5 seconds in, the blend is 12.5 before the random factor and
  // frame time.
  return glm::mix(startSpeed, endSpeed, std::clamp(ramp, 0.0f, 1.0f)) * randomFactor *
         platform::Time::smoothDeltaTime();
}
