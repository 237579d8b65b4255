#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/fx/Particle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Color.h"
#include "platform/scene/Recycler.h"

namespace platform {

enum class SimulationSpace {
  Local,  // particles move with the effect's object
  World,  // particles stay where they were emitted
};

// `count` particles at once when the emission cycle reaches `time` seconds.
struct ParticleBurst {
  float time = 0.0f;
  int count = 0;
};

struct ParticleEmission {
  bool enabled = true;
  float rateOverTime = 10.0f;  // particles per second of simulation
  std::vector<ParticleBurst, RecyclingAllocator<ParticleBurst>> bursts;  // storage recycled
};

// A particle effect. While playing it emits for cycles of `duration` seconds
// (once, or again and again when looping) from its object's origin in random
// directions at `startSpeed`; every particle lives `startLifetime` seconds.
// Stopping ends the emission and the live particles finish their lives; the
// effect counts as stopped once the last one has died. The simulation runs
// after every Update, scaled by `simulationSpeed`, drawing on Random.
class ParticleEffect : public Behaviour {
 public:
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;  // plays whenever its object becomes active
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = colors::white;
  std::size_t maxParticles = 1000;
  float simulationSpeed = 1.0f;  // the playback speed
  SimulationSpace simulationSpace = SimulationSpace::Local;
  ParticleEmission emission;
  std::string picture;  // what every particle is drawn with; empty draws a plain dot

  // Starts emitting from the beginning of a cycle; an effect that is already
  // emitting goes on unchanged.
  void Play();
  void Stop();
  // Removes every live particle at once.
  void Clear();

  // Emitting, or waiting for the particles of a stopped emission to die.
  bool isPlaying() const { return playing_; }
  bool isStopped() const { return !playing_; }
  bool isEmitting() const { return emitting_; }

  std::size_t particleCount() const { return particles_.size(); }
  // Its storage comes from the recycler: effects come and go every few seconds.
  using Particles = std::vector<Particle, RecyclingAllocator<Particle>>;
  const Particles& particles() const { return particles_; }
  // Copies up to out.size() live particles into `out`; returns how many.
  std::size_t GetParticles(std::span<Particle> out) const;
  // Replaces the live particles (at most maxParticles of them are kept); one
  // whose remaining lifetime is used up dies at the next step.
  void SetParticles(std::span<const Particle> in);

  void OnEnable() override;
  // One simulation step of `dt` seconds of game time; false once the effect
  // has stopped, so that only playing effects are stepped.
  bool Advance(float dt);

 private:
  void RunEmission(float step);
  int BurstsIn(float from, float to) const;
  void Emit(int count);

  Particles particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool stepped_ = false;  // in the scene's particle ticker
  float cycleTime_ = 0.0f;
  float owedParticles_ = 0.0f;  // fraction of a particle carried to the next step
};

}  // namespace platform
