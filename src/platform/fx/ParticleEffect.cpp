/*
 * Moves, ages and emits an effect's particles. Play starts a cycle and joins the scene's ticker,
 * which then calls Advance until it answers false. Advance ages the live particles before
 * RunEmission adds new ones, so a new one starts with its full lifetime. After Stop, or the end of
 * a cycle that does not loop, the effect plays on until its last particle dies.
 */
#include "platform/fx/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/device/Random.h"
#include "platform/fx/ComponentTicker.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {
// A cycle shorter than this would make the emission loop spin.
constexpr float kShortestCycle = 0.05f;

glm::vec3 RandomDirection() {
  const float z = Random::Visual().Range(-1.0f, 1.0f);
  const float angle = Random::Visual().Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  // The radius of the unit sphere's ring at height z; an even z and an even angle spread
  // directions evenly over the sphere.
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}
}  // namespace

void ParticleEffect::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleEffect::Play() {
  if (emitting_) return;
  playing_ = emitting_ = true;
  cycleTime_ = 0.0f;
  owedParticles_ = 0.0f;
  // `stepped_` tells whether the ticker holds this effect, so playing again before it has left
  // does not add it twice.
  if (!stepped_) {
    stepped_ = true;
    gameObject().scene().system<ComponentTicker<ParticleEffect>>().Add(*this);
  }
}

void ParticleEffect::Stop() {
  emitting_ = false;
  if (particles_.empty()) playing_ = false;
}

void ParticleEffect::Clear() {
  particles_.clear();
  if (!emitting_) playing_ = false;
}

std::size_t ParticleEffect::GetParticles(std::span<Particle> out) const {
  const std::size_t count = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), count, out.begin());
  return count;
}

void ParticleEffect::SetParticles(std::span<const Particle> in) {
  const std::size_t count = std::min(in.size(), maxParticles);
  particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(count));
}

bool ParticleEffect::Advance(float dt) {
  if (!playing_) return stepped_ = false;
  const float step = dt * simulationSpeed;
  for (Particle& p : particles_) {
    p.remainingLifetime -= step;
    p.position += p.velocity * step;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
  if (emitting_) RunEmission(step);
  if (!emitting_ && particles_.empty()) playing_ = false;
  return stepped_ = playing_;
}

void ParticleEffect::RunEmission(float step) {
  const float cycle = std::max(duration, kShortestCycle);
  int due = 0;
  float left = step;
  while (left > 0.0f && emitting_) {
    // A step is cut where a cycle ends: at 0.9 of a 1 second cycle, a step of 0.3 runs 0.1, then
    // 0.2 of the next.
    const float span = std::min(left, cycle - cycleTime_);
    if (emission.enabled) {
      owedParticles_ += emission.rateOverTime * span;
      due += BurstsIn(cycleTime_, cycleTime_ + span);
    }
    cycleTime_ += span;
    left -= span;
    if (cycleTime_ >= cycle) {
      cycleTime_ = 0.0f;
      if (!loop) emitting_ = false;
    }
  }
  // The fraction is carried over: 2.5 owed emits 2 now and leaves 0.5 for later steps.
  const float whole = std::floor(owedParticles_);
  owedParticles_ -= whole;
  Emit(due + static_cast<int>(whole));
}

int ParticleEffect::BurstsIn(float from, float to) const {
  int count = 0;
  for (const ParticleBurst& burst : emission.bursts) {
    // Half-open, so a burst on the border of two spans counts once, in the later one.
    if (burst.time >= from && burst.time < to) count += burst.count;
  }
  return count;
}

void ParticleEffect::Emit(int count) {
  const glm::vec3 origin =
      simulationSpace == SimulationSpace::World ? transform().position() : glm::vec3(0.0f);
  for (int i = 0; i < count && particles_.size() < maxParticles; ++i) {
    Particle& p = particles_.emplace_back();
    p.position = origin;
    p.velocity = RandomDirection() * startSpeed;
    p.remainingLifetime = p.startLifetime = startLifetime;
    p.color = startColor;
    p.size = startSize;
  }
}

}  // namespace platform
