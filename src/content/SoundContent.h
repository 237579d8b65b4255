#pragma once

#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {

// The interface's sounds, once it is complete: a tap on every button, a cue
// on every popup and on the flying bonus, a sound for each reward a video
// pays, and the popups under which the scene's music is lower.
void BuildSounds(platform::Scene& scene, platform::GameObject& interfaceRoot);

// A purchase binding that sounds its outcome: `buy`, then the purchase sound
// when it spent coins, the refusal when it did not.
std::function<void()> SoundedPurchase(std::function<void()> buy);

// A claim binding that sounds the level-up when `claim` raised the player's level.
std::function<void()> SoundedLevelUp(std::function<void()> claim);

}  // namespace content
