#pragma once

#include "platform/scene/GameObject.h"

class CountdownTimeController;

namespace content {

// The two minute-reward offers with the countdown label, registered with
// `countdown` (the offer on show is active, the other waits inactive).
void BuildMinuteRewards(platform::GameObject& panel, CountdownTimeController& countdown);

// The speed offer and its draining ring; the offer waits inactive.
void BuildSpeedOffer(platform::GameObject& panel);

// The flying bonus and its path across the screen; it waits inactive.
void BuildFlyingBonus(platform::GameObject& panel);

}  // namespace content
