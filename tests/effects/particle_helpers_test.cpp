/*
 * Checks two helpers for particle effects: one plays an effect chosen by number, the other removes
 * an object once its effect has stopped. The first is tested with ids inside and outside its list,
 * looking at each effect to see that just the chosen one plays. The second is tested with a
 * one-shot and a looping effect side by side, using Refs to notice when an object disappears.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "effects/AnimationParticle.h"
#include "effects/StoppedEffectRemover.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "support/CaseName.h"
#include "support/Fresh.h"

namespace {

using platform::GameObject;
using platform::ParticleEffect;
using platform::Ref;

// An effect that waits to be played.
ParticleEffect& Effect(GameObject& object) {
  // Holds back the effect's start until the function returns, by which time playOnAwake is off. An
  // effect that played by itself would hide which one the id started.
  platform::Scene::Construction build(object.scene());
  auto& effect = object.AddComponent<ParticleEffect>();
  effect.playOnAwake = false;
  return effect;
}

struct EffectIdCase {
  int id;
  std::optional<std::size_t> played;  // index into the effects, or none
};

// Used by googletest to show the parameter in its messages.
std::ostream& operator<<(std::ostream& out, const EffectIdCase& c) {
  return out << "id " << c.id;
}

class NumberedEffects : public testing_support::Fresh,
                        public ::testing::WithParamInterface<EffectIdCase> {};

TEST_P(NumberedEffects, AnIdPlaysTheEffectAtThatPositionCountingFromOne) {
  GameObject& dancer = scene->CreateObject("Dancer");
  auto& numbered = dancer.AddComponent<AnimationParticle>();
  std::vector<ParticleEffect*> effects;
  for (const char* name : {"Confetti", "Stars"}) {
    effects.push_back(&Effect(scene->CreateObject(name, &dancer)));
    numbered.effects.emplace_back(*effects.back());
  }
  numbered.PlayEffects(GetParam().id);
  for (std::size_t i = 0; i < effects.size(); ++i) {
    // An empty optional equals no index, so for an id without an effect this demands that both
    // stay idle. Id 2 expects index 1 to play and index 0 not to.
    EXPECT_EQ(effects[i]->isPlaying(), GetParam().played == i) << "effect " << i;
  }
}

// Two effects make 1 and 2 the valid ids; -1, 0 and 3 lie just outside and must play nothing.
INSTANTIATE_TEST_SUITE_P(Ids, NumberedEffects,
                         ::testing::Values(EffectIdCase{-1, std::nullopt},
                                           EffectIdCase{0, std::nullopt}, EffectIdCase{1, 0},
                                           EffectIdCase{2, 1}, EffectIdCase{3, std::nullopt}),
                         testing_support::PrintedName());

using OneShotEffects = testing_support::Fresh;

TEST_F(OneShotEffects, AStoppedEffectIsRemovedInTheNextFrameALoopingOneNever) {
  GameObject& burst = scene->CreateObject("Burst");
  auto& once = burst.AddComponent<ParticleEffect>();
  once.loop = false;
  once.duration = 0.2f;
  once.startLifetime = 0.3f;
  burst.AddComponent<StoppedEffectRemover>();
  GameObject& fountain = scene->CreateObject("Fountain");
  // Left looping, unlike the burst, so it never stops by itself and its remover must not act.
  fountain.AddComponent<ParticleEffect>().startLifetime = 0.3f;
  fountain.AddComponent<StoppedEffectRemover>();
  const Ref<GameObject> burstRef = burst;
  const Ref<GameObject> fountainRef = fountain;
  const Ref<ParticleEffect> onceRef = once;

  int frames = 0;
  // burstRef is tested first, so onceRef is not followed once the object is gone. The burst lasts
  // about 0.2 + 0.3 s; the limit of 120 frames keeps an effect that never stops from hanging the
  // test.
  while (burstRef && onceRef->isPlaying() && frames < 120) {
    Run(1);
    ++frames;
  }
  // Ends the test here if the object is already gone, before the next line follows onceRef.
  ASSERT_TRUE(burstRef) << "still there in the frame its particles ran out";
  ASSERT_TRUE(onceRef->isStopped());
  Run(1);
  EXPECT_FALSE(burstRef);

  Run(600);
  EXPECT_TRUE(fountainRef);
}

}  // namespace
