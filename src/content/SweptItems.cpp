/*
 * Plays a short sweep-up animation for rubbish the cleaner accepts, using a fixed pool of copies.
 * The trigger handler claims an inactive copy, notes where it starts and enables the behaviour;
 * Update then advances, poses and finally releases it. A copy's own active flag marks it as busy,
 * and the flight at the same index holds its start and clock. An item that arrives while no copy
 * is free simply gets no animation.
 */
#include "content/SweptItems.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "city/CityCleaner.h"
#include "core/SceneTags.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

namespace content {

namespace {
constexpr float kArcHeight = 1.2f;
constexpr float kPuffStart = 0.3f;
constexpr float kPuffEnd = 1.6f;
constexpr float kPuffAlpha = 0.7f;
}  // namespace

void SweptItems::OnTriggerEnter(platform::Collider& other) {
  platform::GameObject& item = other.gameObject();
  if (item.tag != SceneTags::kRubbish) return;
  const auto* shown = item.GetComponent<platform::Look>();
  if (!shown || !CityCleaner::Takes(item)) return;
  Copy* copy = Free();
  if (!copy) return;
  // Flights pair with copies by index, so the list must be as long as `copies` before it is
  // indexed.
  flights_.resize(copies.size());
  Flight& flight = flights_[static_cast<std::size_t>(copy - copies.data())];
  // Kept in the volume's space, the one `into` is given in, so that Pose can blend the two.
  flight.from = transform().InverseTransformPoint(item.transform().position());
  flight.seconds = 0.0f;
  copy->look->shape = shown->shape;
  copy->look->model = shown->model;
  copy->look->size = shown->size * item.transform().lossyScale();
  copy->look->color = shown->color;
  copy->object->SetActive(true);
  ++flying_;
  // A reused copy still has the pose its last flight ended in; this resets it before the next
  // Update.
  Pose(*copy, flight);
  setEnabled(true);
}

void SweptItems::Update() {
  const float dt = platform::Time::deltaTime();
  for (std::size_t i = 0; i < copies.size() && i < flights_.size(); ++i) {
    Copy& copy = copies[i];
    if (!copy.object || !copy.object->activeSelf()) continue;
    Flight& flight = flights_[i];
    flight.seconds += dt;
    if (flight.seconds >= kFlySeconds + kPuffSeconds) {
      copy.object->SetActive(false);
      --flying_;
      continue;
    }
    Pose(copy, flight);
  }
  // Idle, it takes no part in the frame; the cleaner's trigger still reaches it.
  if (flying_ == 0) setEnabled(false);
}

SweptItems::Copy* SweptItems::Free() {
  for (Copy& copy : copies) {
    if (copy.object && copy.look && copy.puff && !copy.object->activeSelf()) return &copy;
  }
  return nullptr;
}

void SweptItems::Pose(Copy& copy, const Flight& flight) {
  const float flown = std::min(flight.seconds / kFlySeconds, 1.0f);
  const float arc = kArcHeight * std::sin(std::numbers::pi_v<float> * flown);
  platform::Transform& place = copy.object->transform();
  // Half way, at 0.15 s, the arc adds its full 1.2 and the item is at 0.75 of its size.
  place.localPosition = glm::mix(flight.from, into, flown) + glm::vec3(0.0f, arc, 0.0f);
  // The item shrinks as it goes in; the puff shows once it is in.
  const float left = 1.0f - flown * flown;
  copy.look->transform().localScale = glm::vec3(left);
  const float puffed = std::clamp((flight.seconds - kFlySeconds) / kPuffSeconds, 0.0f, 1.0f);
  copy.puff->transform().localScale = glm::vec3(
      flight.seconds < kFlySeconds ? 0.0f : kPuffStart + (kPuffEnd - kPuffStart) * puffed);
  copy.puff->color.a = kPuffAlpha * (1.0f - puffed);
}

}  // namespace content
