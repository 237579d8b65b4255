#pragma once

#include <functional>

#include "platform/scene/GameObject.h"

namespace content {

// The interface's sounds, once it is complete: a tap on every button, a cue
// on every popup and on the flying bonus, and a sound for each reward a
// video pays.
void BuildSounds(platform::GameObject& interfaceRoot);

// A purchase binding that sounds its outcome: `buy`, then the purchase sound
// when it spent coins, the refusal when it did not.
std::function<void()> SoundedPurchase(std::function<void()> buy);

// A claim binding that sounds the level-up when `claim` raised the player's level.
std::function<void()> SoundedLevelUp(std::function<void()> claim);

}  // namespace content
