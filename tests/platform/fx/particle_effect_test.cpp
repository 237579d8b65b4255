/*
 * Checks the life of a ParticleEffect: emission by rate and by burst, ageing, the cap on
 * particles, stopping, playback speed, simulation space and reading or writing particles directly.
 * MakeEffect builds an effect that is silent except for what the test configures, then Step runs
 * quarter-second frames and the particle count is compared with one worked out by hand. Particles
 * emitted in a frame are not aged in that frame, so a lifetime of one second covers the emitting
 * step and the three after it, and the count drops on the fifth.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/device/Random.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "support/CaseName.h"
#include "support/Fresh.h"

namespace {

using platform::GameObject;
using platform::Particle;
using platform::ParticleEffect;
using platform::SimulationSpace;

// Quarter-second steps keep lifetimes and rates exact in binary floats.
constexpr float kStep = 0.25f;

class Particles : public testing_support::Fresh {
 protected:
  // An effect whose settings are in place before it wakes and plays.
  ParticleEffect& MakeEffect(const std::function<void(ParticleEffect&)>& configure,
                             GameObject* parent = nullptr) {
    // This guard has to be a named variable that lives until the function returns: it holds back
    // waking, so the object must not leave construction before configure has run. By the time the
    // caller gets the reference, an effect on an active object may already be playing.
    platform::Scene::Construction building(*scene);
    GameObject& object = scene->CreateObject("effect", parent);
    ParticleEffect& effect = object.AddComponent<ParticleEffect>();
    // Speed and rate start at zero so that a test sees only the motion and the particles it asks
    // for.
    effect.startSpeed = 0.0f;
    effect.emission.rateOverTime = 0.0f;
    configure(effect);
    return effect;
  }

  void Step(int frames = 1) { Run(frames, kStep); }
};

// The running total due is 2.5, 5, 7.5 and 10, of which the whole part has been emitted. From the
// fifth step the oldest batch dies as a new one comes: 12 emitted less 2 dead is 10, then 15 less
// 5, and 17 less 7.
TEST_F(Particles, EmitsAtTheRateAndSettlesAtRateTimesLifetime) {
  ParticleEffect& effect = MakeEffect([](ParticleEffect& e) {
    e.emission.rateOverTime = 10.0f;
    e.startLifetime = 1.0f;
  });
  std::vector<std::size_t> counts;
  for (int i = 0; i < 8; ++i) {
    Step();
    counts.push_back(effect.particleCount());
  }
  // 2.5 particles are due per step; the fraction carries over.
  EXPECT_EQ(counts, (std::vector<std::size_t>{2, 5, 7, 10, 10, 10, 10, 10}));
}

// After the first step the particles still have their whole second left, because the step that
// emits them does not age them. Three more steps leave 0.25, and the next uses it up.
TEST_F(Particles, ParticleDiesWhenItsLifetimeIsUsedUp) {
  ParticleEffect& effect = MakeEffect([](ParticleEffect& e) {
    e.startLifetime = 1.0f;
    e.emission.bursts = {{0.0f, 3}};
  });
  Step();
  ASSERT_EQ(effect.particleCount(), 3u);
  EXPECT_FLOAT_EQ(effect.particles()[0].remainingLifetime, 1.0f);
  EXPECT_FLOAT_EQ(effect.particles()[0].startLifetime, 1.0f);
  Step(3);
  ASSERT_EQ(effect.particleCount(), 3u);
  EXPECT_FLOAT_EQ(effect.particles()[0].remainingLifetime, 0.25f);
  Step();
  EXPECT_EQ(effect.particleCount(), 0u);
  EXPECT_TRUE(effect.isPlaying()) << "a looping emission keeps playing with no particles";
}

// One step asks for 250 particles by rate and 50 by burst, far over the cap of 7. Ten more steps
// check that the cap also holds when it is already reached.
TEST_F(Particles, MaxParticleCountIsNeverExceeded) {
  ParticleEffect& effect = MakeEffect([](ParticleEffect& e) {
    e.emission.rateOverTime = 1000.0f;
    e.emission.bursts = {{0.0f, 50}};
    e.maxParticles = 7;
  });
  Step();
  EXPECT_EQ(effect.particleCount(), 7u);
  Step(10);
  EXPECT_EQ(effect.particleCount(), 7u);
}

// Four steps emit batches of 2, 3, 2 and 3. With emission stopped they die in the same order, one
// batch a step, leaving 8, 5, 3 and 0. The effect counts as stopped only once the last batch is
// gone, and Play then emits afresh: 2 of the 2.5 due.
TEST_F(Particles, StopEndsEmissionAndStoppedFollowsTheLastParticle) {
  ParticleEffect& effect = MakeEffect([](ParticleEffect& e) {
    e.emission.rateOverTime = 10.0f;
    e.startLifetime = 1.0f;
  });
  Step(4);
  effect.Stop();
  EXPECT_FALSE(effect.isEmitting());
  EXPECT_FALSE(effect.isStopped()) << "live particles still play out";
  std::vector<std::size_t> counts;
  for (int i = 0; i < 4; ++i) {
    Step();
    counts.push_back(effect.particleCount());
  }
  EXPECT_EQ(counts, (std::vector<std::size_t>{8, 5, 3, 0}));
  EXPECT_TRUE(effect.isStopped());
  EXPECT_FALSE(effect.isPlaying());

  effect.Play();
  Step();
  EXPECT_EQ(effect.particleCount(), 2u);
}

// An effect without live particles has nothing to play out, so Stop completes without a frame.
// Clear does the same for one that is draining, by removing the particles it was waiting for.
TEST_F(Particles, StopWithNoParticlesStopsAtOnceAndClearEndsADrain) {
  ParticleEffect& idle = MakeEffect([](ParticleEffect&) {});
  idle.Stop();
  EXPECT_TRUE(idle.isStopped());

  ParticleEffect& draining = MakeEffect([](ParticleEffect& e) { e.emission.bursts = {{0.0f, 4}}; });
  Step();
  draining.Stop();
  ASSERT_FALSE(draining.isStopped());
  draining.Clear();
  EXPECT_TRUE(draining.isStopped());
  EXPECT_EQ(draining.particleCount(), 0u);
}

// One particle comes per step and lives for two. After the fourth step the cycle is over and the
// particles of steps three and four are alive; step five leaves one and step six none, which is
// when the effect becomes stopped.
TEST_F(Particles, OneShotEffectFinishesWhenItsCycleAndLastParticleAreOver) {
  ParticleEffect& effect = MakeEffect([](ParticleEffect& e) {
    e.loop = false;
    e.duration = 1.0f;
    e.emission.rateOverTime = 4.0f;
    e.startLifetime = 0.5f;
  });
  Step(4);
  EXPECT_FALSE(effect.isEmitting()) << "the one cycle is over after a second";
  EXPECT_EQ(effect.particleCount(), 2u);
  Step();
  EXPECT_FALSE(effect.isStopped());
  Step();
  EXPECT_TRUE(effect.isStopped());

  // A finished effect plays again from the start of a cycle when told to.
  Step(3);
  effect.Play();
  Step(2);
  EXPECT_TRUE(effect.isEmitting());
  EXPECT_EQ(effect.particleCount(), 2u);
}

// A burst due exactly where a step ends is left to a later step: the clock stands at 0.5 after two
// steps and nothing has come yet. The ten-second lifetime keeps the first three particles alive,
// so the second cycle brings the count to six.
TEST_F(Particles, BurstsRepeatOncePerLoopedCycle) {
  ParticleEffect& effect = MakeEffect([](ParticleEffect& e) {
    e.duration = 1.0f;
    e.startLifetime = 10.0f;
    e.emission.bursts = {{0.5f, 3}};
  });
  Step(2);
  EXPECT_EQ(effect.particleCount(), 0u);
  Step(2);
  EXPECT_EQ(effect.particleCount(), 3u);
  Step(4);
  EXPECT_EQ(effect.particleCount(), 6u);
}

// Both sources are set, so either one leaking through would show in the count. Switching emission
// off does not stop the effect itself.
TEST_F(Particles, DisabledEmissionEmitsNothing) {
  ParticleEffect& effect = MakeEffect([](ParticleEffect& e) {
    e.emission.rateOverTime = 10.0f;
    e.emission.bursts = {{0.0f, 3}};
    e.emission.enabled = false;
  });
  Step(4);
  EXPECT_EQ(effect.particleCount(), 0u);
  EXPECT_TRUE(effect.isPlaying());
}

// stepsToDie counts the ageing steps and leaves out the one that emits. At speed 2 a step ages by
// 0.5, so a one-second life takes 2 steps; at speed 0.5 it takes 8. The distance is 4 units a
// second times 0.25 seconds times the speed.
struct SpeedCase {
  float simulationSpeed;
  float distanceAfterOneStep;
  int stepsToDie;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// SpeedCase.
void PrintTo(const SpeedCase& c, std::ostream* os) {
  *os << "speed " << c.simulationSpeed;
}

class PlaybackSpeed : public Particles, public testing::WithParamInterface<SpeedCase> {};

TEST_P(PlaybackSpeed, ScalesMotionAgeingAndEmission) {
  const SpeedCase c = GetParam();
  ParticleEffect& effect = MakeEffect([&](ParticleEffect& e) {
    e.simulationSpeed = c.simulationSpeed;
    e.startSpeed = 4.0f;
    e.startLifetime = 1.0f;
    e.emission.bursts = {{0.0f, 1}};
  });
  Step();
  ASSERT_EQ(effect.particleCount(), 1u);
  Step();
  EXPECT_FLOAT_EQ(glm::length(effect.particles()[0].position), c.distanceAfterOneStep);
  // Two steps have run by now, one to emit and one to age. These bring the total to stepsToDie,
  // one short of death; for speed 2 that is no step at all.
  Step(c.stepsToDie - 2);
  EXPECT_EQ(effect.particleCount(), 1u);
  Step();
  EXPECT_EQ(effect.particleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PlaybackSpeed,
                         testing::Values(SpeedCase{1.0f, 1.0f, 4}, SpeedCase{2.0f, 2.0f, 2},
                                         SpeedCase{0.5f, 0.5f, 8}),
                         testing_support::PrintedName());

// One second at double speed is two seconds of emission, 20 particles at 10 a second. The long
// lifetime keeps deaths out of the count.
TEST_F(Particles, RateEmissionFollowsPlaybackSpeed) {
  ParticleEffect& effect = MakeEffect([](ParticleEffect& e) {
    e.emission.rateOverTime = 10.0f;
    e.startLifetime = 100.0f;
    e.simulationSpeed = 2.0f;
  });
  Step(4);
  EXPECT_EQ(effect.particleCount(), 20u);
}

struct SpaceCase {
  SimulationSpace space;
  glm::vec3 expected;
};

void PrintTo(const SpaceCase& c, std::ostream* os) {
  *os << (c.space == SimulationSpace::Local ? "local" : "world");
}

class Spaces : public Particles, public testing::WithParamInterface<SpaceCase> {};

// The holder is moved before the effect is made, and the start speed is zero, so the position read
// back is the point of emission itself: the origin in local space, the place of the holder in
// world space.
TEST_P(Spaces, EmitsAtTheOriginOfItsSimulationSpace) {
  GameObject& holder = scene->CreateObject("holder");
  holder.transform().localPosition = {5.0f, 1.0f, 0.0f};
  ParticleEffect& effect = MakeEffect(
      [](ParticleEffect& e) {
        // GetParam is a static member, which is why this lambda can call it without capturing
        // anything.
        e.simulationSpace = GetParam().space;
        e.emission.bursts = {{0.0f, 1}};
      },
      &holder);
  Step();
  ASSERT_EQ(effect.particleCount(), 1u);
  EXPECT_EQ(effect.particles()[0].position, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(LocalAndWorld, Spaces,
                         testing::Values(SpaceCase{SimulationSpace::Local, {0, 0, 0}},
                                         SpaceCase{SimulationSpace::World, {5, 1, 0}}),
                         testing_support::PrintedName());

// Particle 0 is moved and given a velocity of 4 along y, so one step of 0.25 takes it from y 2 to
// y 3. Particle 1 is written with no life left and is dropped by that step, while the untouched
// third lives on.
TEST_F(Particles, WrittenParticlesAreTheOnesThatLiveOn) {
  ParticleEffect& effect = MakeEffect([](ParticleEffect& e) {
    e.startLifetime = 10.0f;
    e.emission.bursts = {{0.0f, 3}};
    e.maxParticles = 4;
  });
  Step();
  std::vector<Particle> buffer(effect.maxParticles);
  const std::size_t n = effect.GetParticles(buffer);
  ASSERT_EQ(n, 3u);
  buffer[0].position = {1, 2, 3};
  buffer[0].velocity = {0, 4, 0};
  buffer[1].remainingLifetime = 0.0f;
  // Only the first n entries came from the effect. Passing the whole buffer would also hand over
  // the unused fourth entry as a particle.
  effect.SetParticles(std::span<const Particle>(buffer.data(), n));
  Step();
  ASSERT_EQ(effect.particleCount(), 2u) << "the particle whose life was used up is gone";
  EXPECT_EQ(effect.particles()[0].position, glm::vec3(1, 3, 3));

  // Nine particles are written to an effect capped at 4. The cut happens in SetParticles itself,
  // as no step follows.
  std::vector<Particle> tooMany(9);
  effect.SetParticles(tooMany);
  EXPECT_EQ(effect.particleCount(), 4u);
}

TEST_F(Particles, GetParticlesFillsNoMoreThanTheBuffer) {
  ParticleEffect& effect = MakeEffect([](ParticleEffect& e) { e.emission.bursts = {{0.0f, 5}}; });
  Step();
  std::vector<Particle> small(2);
  EXPECT_EQ(effect.GetParticles(small), 2u);
}

// Both effects are made under an inactive holder, and four steps there must start neither.
// Activating the holder starts the automatic one at once, and one step at 8 a second gives 2
// particles. After the holder is switched off again, the count stays where it was.
TEST_F(Particles, PlaysOnActivationOnlyWhenToldToAndNeverWhileInactive) {
  GameObject& holder = scene->CreateObject("holder");
  holder.SetActive(false);
  ParticleEffect& automatic =
      MakeEffect([](ParticleEffect& e) { e.emission.rateOverTime = 8.0f; }, &holder);
  ParticleEffect& manual = MakeEffect(
      [](ParticleEffect& e) {
        e.emission.rateOverTime = 8.0f;
        e.playOnAwake = false;
      },
      &holder);
  Step(4);
  EXPECT_FALSE(automatic.isPlaying());
  holder.SetActive(true);
  EXPECT_TRUE(automatic.isPlaying());
  EXPECT_FALSE(manual.isPlaying());
  Step();
  EXPECT_EQ(automatic.particleCount(), 2u);

  holder.SetActive(false);
  Step(4);
  EXPECT_EQ(automatic.particleCount(), 2u) << "an inactive effect does not simulate";
}

TEST_F(Particles, SameSeedGivesTheSameParticles) {
  auto velocities = [&] {
    // The generator is shared, so it is seeded right before each run. The effect of the first run
    // is still in the scene during the second, and any number it drew ahead of the new burst would
    // shift the velocities.
    platform::Random::InitState(42);
    ParticleEffect& effect = MakeEffect([](ParticleEffect& e) {
      e.startSpeed = 3.0f;
      e.emission.bursts = {{0.0f, 4}};
    });
    Step();
    std::vector<glm::vec3> out;
    for (const Particle& p : effect.particles()) {
      // The length is compared with a tolerance because a direction scaled to speed 3 is subject
      // to rounding.
      EXPECT_NEAR(glm::length(p.velocity), 3.0f, 1e-5f);
      out.push_back(p.velocity);
    }
    return out;
  };
  const std::vector<glm::vec3> first = velocities();
  EXPECT_EQ(velocities(), first);
  EXPECT_NE(first[0], first[1]);
}

// The first effect is destroyed after both have run a step, and its reference is not used again.
// The survivor must not miss a frame: four steps of 2 particles make 8.
TEST_F(Particles, DestroyedEffectLeavesTheSimulation) {
  ParticleEffect& effect = MakeEffect([](ParticleEffect& e) { e.emission.rateOverTime = 8.0f; });
  ParticleEffect& survivor = MakeEffect([](ParticleEffect& e) { e.emission.rateOverTime = 8.0f; });
  Step();
  scene->Destroy(effect.gameObject());
  Step(3);
  EXPECT_EQ(survivor.particleCount(), 8u);
}

}  // namespace
