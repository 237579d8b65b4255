#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/fx/Animator.h"
#include "platform/fx/Look.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Color.h"
#include "platform/scene/GameObject.h"

// Small builders the scene content shares.
namespace content {

// The colour of coins: payouts, bursts and floating numbers.
inline constexpr platform::Color kCoinGold{1.0f, 0.84f, 0.15f, 1.0f};

// A new child of `parent` at a local position.
platform::GameObject& Child(platform::GameObject& parent, std::string name,
                            glm::vec3 localPosition = glm::vec3(0.0f));

platform::Look& AddLook(platform::GameObject& object, platform::LookShape shape, glm::vec3 size,
                        platform::Color color);

// A look on the model file "models/<model>.glb" (art/ makes them), scaled by
// `size` and tinted by `color`, declared so that the picture loads it.
platform::Look& AddModel(platform::GameObject& object, const std::string& model, glm::vec3 size,
                         platform::Color color);
// The length in seconds of every looping clip the models have: the
// keyframes' last frame over the scripts' 30 frames a second.
inline constexpr float kRollSeconds = 1.0f;       // vehicles' "roll"
inline constexpr float kSpraySeconds = 1.0f;      // the fountain's "spray"
inline constexpr float kSweepClipSeconds = 0.8f;  // the sweeper's "sweep"
// Plays the model's clip on `look` over and over, `seconds` a round, by an
// Animator on `object` (which must stay as long as the look).
platform::Animator& LoopClip(platform::GameObject& object, platform::Look& look,
                             const std::string& clip, float seconds);

// The arms and legs of a figure, each turning at its shoulder or hip.
struct Limbs {
  platform::Transform* arms[2] = {nullptr, nullptr};
  platform::Transform* legs[2] = {nullptr, nullptr};
};

// Arms at the sides of a torso of `torso` size round `body`'s origin and
// legs `legLength` long below it.
Limbs AddLimbs(platform::GameObject& body, glm::vec3 torso, float legLength,
               platform::Color sleeves, platform::Color trousers);
// Swings arms and legs opposite ways by `degrees` about the walking axis's normal.
void Swing(const Limbs& limbs, float degrees);

platform::BoxCollider& AddBox(platform::GameObject& object, glm::vec3 size, bool trigger);

// A one-shot puff: `count` particles at once, all gone after `lifetime`.
platform::ParticleEffect& AddBurst(platform::GameObject& object, platform::Color color, int count,
                                   float lifetime, bool playOnAwake);

// A steady stream for as long as it plays.
platform::ParticleEffect& AddStream(platform::GameObject& object, platform::Color color,
                                    float perSecond, bool playOnAwake);

// `color` moved a share `t` (0 to 1) of the way to `to`.
platform::Color Blend(platform::Color color, platform::Color to, float t);
// The colour darker (below 1) or lighter by `factor`, its alpha kept.
platform::Color Shade(platform::Color color, float factor);

}  // namespace content
