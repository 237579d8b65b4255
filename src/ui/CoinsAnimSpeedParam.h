#pragma once

// One speed setting of a coin burst (flight, turning or spin): it ramps from
// `startSpeed` to `endSpeed` over `timeToReachEndSpeed` seconds, scaled per
// coin by a random factor.
struct CoinsAnimSpeedParam {
  float startSpeed = 5.0f;
  float endSpeed = 20.0f;
  float randomSpread = 0.25f;  // the random factor lies within 1 ± this
  float timeToReachEndSpeed = 3.0f;
  double startTime = 0.0;
  float randomFactor = 1.0f;

  // A copy for one coin starting now, with its own random factor.
  CoinsAnimSpeedParam StartedNow() const;
  // The amount for the current frame.
  float Speed() const;
};
