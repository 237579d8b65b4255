#pragma once

#include "core/SharedTypes.h"
#include "platform/scene/Behaviour.h"
#include "platform/time/TickClock.h"

// Holds a city speed boost open while it is fed and closes it at the second
// quarter-second tick without a feed. The one created last is `Instances`.
class CityTimeCountDown : public platform::Behaviour {
 public:
  static CityTimeCountDown* Instances();

  float CountDownTime = 0.25f;
  float GameTime = 0;                // remaining ticks
  platform::TickClock timer{0.25f};  // quarter-second ticks
  bool Off = false;                  // a boost is held open

  // Opens or refreshes the boost of the current world's city.
  void StartCarsSpeedOpen(fireworksType fireworksType);

  void Awake() override;
  void Update() override;
};
