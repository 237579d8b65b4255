/*
 * Steers live particles along a Bezier chain and keeps the handle objects of the chain's points in
 * step with it. LateUpdate copies the effect's particles into a buffer, rewrites velocity,
 * position or both by age, and hands them back. Edits to the chain arrive as events: adding,
 * moving and removing act on a single handle, and the completed removal then renumbers the handles
 * behind the gap. The map informers_, keyed by point index, links the two sides.
 */
#include "effects/ParticlesAnimatedBezierFlowController.h"

#include <cctype>
#include <span>
#include <string>

#include "effects/BezierCurvePointInformer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

// Indices run in threes around the end points: 3 is control_point_1, 4 is its angle_out_1 ((4 - 1)
// / 3), and 5 is angle_in_2 ((5 + 1) / 3), which belongs to the end point at 6.
std::string HandleName(int idx) {
  switch (idx % 3) {
    case 0:
      return "control_point_" + std::to_string(idx / 3);
    case 1:
      return "angle_out_" + std::to_string((idx - 1) / 3);
    default:
      return "angle_in_" + std::to_string((idx + 1) / 3);
  }
}

// "control_point_5" becomes "control_point_4": the end point it belongs to
// moved one place down the chain.
std::string WithLastNumberLowered(const std::string& name) {
  // Scans from the back for the last run of digits, so text after the number is kept.
  std::size_t end = name.size();
  while (end > 0 && !std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  std::size_t begin = end;
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(name[begin - 1]))) --begin;
  // A name without digits comes back unchanged; stoi would throw on the empty text.
  if (begin == end) return name;
  const int number = std::stoi(name.substr(begin, end - begin));
  return name.substr(0, begin) + std::to_string(number - 1) + name.substr(end);
}

}  // namespace

::BezierLogic& ParticlesAnimatedBezierFlowController::BezierLogic() {
  // The handlers are attached before the chain is first handed out, so a caller's first edit
  // already reaches the handles.
  if (!bezierLogic_) {
    ::BezierLogic& logic = bezierLogic_.emplace();
    logic.OnAdded.Add([this](int idx) { OnPointAdded(idx); });
    logic.OnMoved.Add([this](int idx) { OnPointMoved(idx); });
    logic.OnRemoved.Add([this](int idx) { OnPointRemoved(idx); });
    logic.OnRemoveCompleted.Add(
        [this](int begin, int count) { OnPointsRemoveCompleted(begin, count); });
  }
  return *bezierLogic_;
}

void ParticlesAnimatedBezierFlowController::RegisterInformer(int idx,
                                                             BezierCurvePointInformer& informer) {
  // A new index gets an empty slot here. Registering the same handle again changes nothing, so
  // handles may repeat the call freely.
  platform::Ref<BezierCurvePointInformer>& slot = informers_[idx];
  if (slot.get() != &informer) slot = platform::Ref<BezierCurvePointInformer>(informer);
}

BezierCurvePointInformer* ParticlesAnimatedBezierFlowController::GetInformer(int idx) const {
  // Uses find because operator[] would leave an empty entry behind for each unknown index.
  const auto found = informers_.find(idx);
  return found == informers_.end() ? nullptr : found->second.get();
}

std::vector<BezierCurvePointInformer*> ParticlesAnimatedBezierFlowController::GetInformers() const {
  std::vector<BezierCurvePointInformer*> all;
  for (const auto& [idx, informer] : informers_) {
    // Empty references are skipped, so a place in the result need not equal the point index; the
    // order is still ascending by index.
    if (informer) all.push_back(informer.get());
  }
  return all;
}

// The handles register themselves again from their own Start and Update.
void ParticlesAnimatedBezierFlowController::Start() {
  informers_.clear();
}

void ParticlesAnimatedBezierFlowController::LateUpdate() {
  // Looked up again each frame until an effect is found, then kept.
  if (!particleEffect_) particleEffect_ = gameObject().GetComponent<platform::ParticleEffect>();
  if (!particleEffect_) return;
  // The buffer is sized once and reused, which spares an allocation per frame.
  if (!particlesMade_) {
    particles_.resize(particleEffect_->maxParticles);
    particlesMade_ = true;
  }
  const std::size_t count = particleEffect_->GetParticles(particles_);
  const ::BezierLogic& logic = BezierLogic();
  for (std::size_t i = 0; i < count; ++i) {
    platform::Particle& particle = particles_[i];
    // Age runs from 0 at birth to 1 at the end: a lifetime of 4 with 3 remaining gives 0.25. A
    // lifetime of zero counts as fully aged, which avoids dividing by zero.
    const float age =
        particle.startLifetime > 0.0f
            ? (particle.startLifetime - particle.remainingLifetime) / particle.startLifetime
            : 1.0f;
    if (UseVelocities) particle.velocity = logic.GetVelocity(age);
    if (UsePositions) particle.position = logic.GetPoint(age);
  }
  // Passes on just the first count entries; those behind them are leftovers or were never filled.
  particleEffect_->SetParticles(std::span<const platform::Particle>(particles_.data(), count));
}

void ParticlesAnimatedBezierFlowController::OnDestroy() {
  // Tests the optional itself, since calling BezierLogic() would make a chain merely to clean it
  // up.
  if (bezierLogic_) bezierLogic_->CleanUp();
}

glm::vec3 ParticlesAnimatedBezierFlowController::WorldPointOf(int idx) {
  return transform().TransformPoint(BezierLogic().GetControlPoint(idx));
}

void ParticlesAnimatedBezierFlowController::OnPointAdded(int idx) {
  // A handle hangs on its end point, so that moving the end point takes it along.
  platform::GameObject* parent = &gameObject();
  // Index 4 hangs on end point 3 and index 5 on end point 6. If that end point has no handle yet,
  // the new one stays directly under this object.
  if (idx % 3 != 0) {
    if (BezierCurvePointInformer* end = GetInformer(idx % 3 == 1 ? idx - 1 : idx + 1)) {
      parent = &end->gameObject();
    }
  }
  platform::GameObject& handle = gameObject().scene().CreateObject(HandleName(idx), parent);
  // Set as a world position after parenting, so the result is the same under either parent.
  handle.transform().setPosition(WorldPointOf(idx));
  auto& informer = handle.AddComponent<BezierCurvePointInformer>();
  informer.Controller = platform::Ref<ParticlesAnimatedBezierFlowController>(*this);
  informer.Index = idx;
  RegisterInformer(idx, informer);
}

void ParticlesAnimatedBezierFlowController::OnPointMoved(int idx) {
  if (BezierCurvePointInformer* informer = GetInformer(idx)) {
    informer->transform().setPosition(WorldPointOf(idx));
  }
}

void ParticlesAnimatedBezierFlowController::OnPointRemoved(int idx) {
  BezierCurvePointInformer* informer = GetInformer(idx);
  // Any value in HasToBeDestroyed means the removal is already under way, so the object is not
  // destroyed a second time. The map entry stays until OnPointsRemoveCompleted.
  if (!informer || informer->HasToBeDestroyed.has_value()) return;
  informer->HasToBeDestroyed = true;
  gameObject().scene().Destroy(informer->gameObject());
}

void ParticlesAnimatedBezierFlowController::OnPointsRemoveCompleted(int begin, int count) {
  // Builds a fresh map because the keys themselves shift; entries inside the removed range are
  // left out. With begin 2 and count 3, the handle at 5 moves to 2 and angle_in_2 becomes
  // angle_in_1.
  std::map<int, platform::Ref<BezierCurvePointInformer>> rebuilt;
  for (const auto& [idx, informer] : informers_) {
    if (!informer) continue;
    if (idx < begin) {
      rebuilt[idx] = informer;
    } else if (idx >= begin + count) {
      informer->Index -= count;
      informer->gameObject().setName(WithLastNumberLowered(informer->gameObject().name()));
      rebuilt[idx - count] = informer;
    }
  }
  informers_ = std::move(rebuilt);
}
