/*
 * Assembles scene objects from parts: children, looks, model looks, colliders, particle effects
 * and jointed limbs. Each component builder returns a reference to what it added, so the caller
 * can set more fields. AddModel builds on AddLook, and LoopClip needs a look whose model is
 * already set. AddLimbs hands back the joints that Swing turns later; nothing is kept here between
 * calls.
 */
#include "content/SceneKit.h"

#include <utility>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/resources/ModelNeeds.h"
#include "platform/scene/Scene.h"

namespace content {

platform::GameObject& Child(platform::GameObject& parent, std::string name,
                            glm::vec3 localPosition) {
  platform::GameObject& child = parent.scene().CreateObject(std::move(name), &parent);
  child.transform().localPosition = localPosition;
  return child;
}

platform::Look& AddLook(platform::GameObject& object, platform::LookShape shape, glm::vec3 size,
                        platform::Color color) {
  auto& look = object.AddComponent<platform::Look>();
  look.shape = shape;
  look.size = size;
  look.color = color;
  return look;
}

platform::Look& AddModel(platform::GameObject& object, const std::string& model, glm::vec3 size,
                         platform::Color color) {
  platform::Look& look = AddLook(object, platform::LookShape::Model, size, color);
  look.model = model;
  platform::ModelNeeds::Add(model);
  return look;
}

platform::Animator& LoopClip(platform::GameObject& object, platform::Look& look,
                             const std::string& clip, float seconds) {
  // Reads `look.model`, so AddModel must have filled it first; the clip is declared against that
  // same model.
  platform::ModelNeeds::Add(look.model, {}, {clip});
  look.clip = clip;
  auto& animator = object.AddComponent<platform::Animator>();
  // The animator reaches the look only through this raw pointer: its state writes the running time
  // into `clipTime`. The look must therefore not be destroyed while the animator still runs.
  platform::Look* shown = &look;
  animator.AddState(clip, seconds, true).pose = [shown](float at) { shown->clipTime = at; };
  animator.Play(clip);
  return animator;
}

platform::BoxCollider& AddBox(platform::GameObject& object, glm::vec3 size, bool trigger) {
  auto& box = object.AddComponent<platform::BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

platform::ParticleEffect& AddBurst(platform::GameObject& object, platform::Color color, int count,
                                   float lifetime, bool playOnAwake) {
  auto& burst = object.AddComponent<platform::ParticleEffect>();
  burst.loop = false;
  burst.playOnAwake = playOnAwake;
  burst.duration = 0.1f;
  // With no steady rate, the burst at time 0 is the only emission.
  burst.emission.rateOverTime = 0.0f;
  burst.emission.bursts = {{0.0f, count}};
  burst.startLifetime = lifetime;
  burst.startSpeed = 2.5f;
  burst.startSize = 0.25f;
  burst.startColor = color;
  // The cap equals the burst, so it fits whole. `count` must not be negative, or the cast would
  // make the cap huge.
  burst.maxParticles = static_cast<std::size_t>(count);
  return burst;
}

platform::ParticleEffect& AddStream(platform::GameObject& object, platform::Color color,
                                    float perSecond, bool playOnAwake) {
  auto& stream = object.AddComponent<platform::ParticleEffect>();
  stream.loop = true;
  stream.playOnAwake = playOnAwake;
  stream.duration = 1.0f;
  stream.emission.rateOverTime = perSecond;
  stream.startLifetime = 0.6f;
  stream.startSpeed = 1.5f;
  stream.startSize = 0.2f;
  stream.startColor = color;
  // Room for the particles alive at once: at 10 a second and 0.6 s of life about 6 live together,
  // under the cap of 14.
  stream.maxParticles = static_cast<std::size_t>(perSecond) + 4;
  return stream;
}

// Alpha is mixed along with the colour, and `t` is not clamped here.
platform::Color Blend(platform::Color color, platform::Color to, float t) {
  return glm::mix(color, to, t);
}

// The channels are not clamped: a red of 1.0 with a factor of 1.2 gives 1.2.
platform::Color Shade(platform::Color color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

}  // namespace content

namespace content {

// Each limb is an empty joint with a box hung half its length below, so turning the joint swings
// the limb from its top end. For a torso 1.0 high the arm is 0.8 long, its shoulder sits at 0.45,
// and it reaches down to -0.35.
Limbs AddLimbs(platform::GameObject& body, glm::vec3 torso, float legLength,
               platform::Color sleeves, platform::Color trousers) {
  Limbs limbs;
  const float armLength = torso.y * 0.8f;
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    // The arm is 0.14 wide, so 0.08 beyond the torso's side leaves a gap of 0.01 between them.
    platform::GameObject& shoulder =
        Child(body, "Shoulder", {sign * (torso.x / 2.0f + 0.08f), torso.y / 2.0f - 0.05f, 0.0f});
    AddLook(Child(shoulder, "Arm", {0.0f, -armLength / 2.0f, 0.0f}), platform::LookShape::Box,
            {0.14f, armLength, 0.14f}, sleeves);
    limbs.arms[side] = &shoulder.transform();
    // A leg is 0.4 of the torso's width, centred a quarter out, which leaves a tenth of the width
    // between the two.
    platform::GameObject& hip = Child(body, "Hip", {sign * torso.x / 4.0f, -torso.y / 2.0f, 0.0f});
    AddLook(Child(hip, "Leg", {0.0f, -legLength / 2.0f, 0.0f}), platform::LookShape::Box,
            {torso.x * 0.4f, legLength, torso.z * 0.8f}, trousers);
    limbs.legs[side] = &hip.transform();
  }
  return limbs;
}

// Sets the rotations rather than adding to them, so calling it with 0 brings the figure back to
// rest.
void Swing(const Limbs& limbs, float degrees) {
  // One turn for all four: the turn by the opposite angle about one axis is
  // its conjugate to the bit (sine is odd, cosine even), and no angle is no turn.
  const glm::quat ahead = platform::QuatFromEuler({0.0f, 0.0f, degrees});
  const glm::quat back = degrees == 0.0f ? ahead : glm::conjugate(ahead);
  for (int side = 0; side < 2; ++side) {
    // An arm moves with the leg of the other side: arm 0 and leg 1 go ahead while arm 1 and leg 0
    // go back. Joints left null are skipped.
    if (limbs.arms[side]) limbs.arms[side]->localRotation = side == 0 ? ahead : back;
    if (limbs.legs[side]) limbs.legs[side]->localRotation = side == 0 ? back : ahead;
  }
}

}  // namespace content
