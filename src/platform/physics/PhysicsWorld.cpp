#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/HookGuard.h"
#include "platform/scene/Scene.h"

namespace platform {

void PhysicsWorld::Run(float dt) {
  Integrate(dt);
  PlaceAll();
  FindContacts();
  contacts_.Update(current_, began_, ended_);
  for (const Contact& contact : ended_) Report(contact, false);
  for (const Contact& contact : began_) Report(contact, true);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                   int layerMask) const {
  std::vector<Collider*> found;
  CollectOverlaps(center, radius, layerMask, found);
  return found;
}

void PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                 Found& found) const {
  found.clear();
  CollectOverlaps(center, radius, layerMask, found);
}

template <class Out>
void PhysicsWorld::CollectOverlaps(const glm::vec3& center, float radius, int layerMask,
                                   Out& found) const {
  const Bounds probe{center - glm::vec3(radius), center + glm::vec3(radius)};
  const auto mask = static_cast<unsigned>(layerMask);
  const auto consider = [&](const Entry& entry) {
    if (!entry.shape.bounds.Overlaps(probe)) return;
    const int layer = entry.object->layer;
    if (layer < 0 || layer > 31 || ((mask >> layer) & 1u) == 0) return;
    if (entry.shape.OverlapsSphere(center, radius)) found.push_back(entry.collider);
  };
  // In the sorted part, nothing starting further left than the widest
  // extent can reach the probe, and nothing starting beyond it can either.
  // Gaps keep their place in the order and are passed over.
  const auto sortedEnd = entries_.begin() + static_cast<std::ptrdiff_t>(sorted_);
  auto at = std::lower_bound(entries_.begin(), sortedEnd, probe.min.x - widest_,
                             [](const Entry& e, float x) { return e.shape.bounds.min.x < x; });
  for (; at != sortedEnd && at->shape.bounds.min.x <= probe.max.x; ++at) {
    if (at->collider) consider(*at);
  }
  for (std::size_t i = sorted_; i < entries_.size(); ++i) {
    if (entries_[i].collider) consider(entries_[i]);
  }
}

void PhysicsWorld::Add(Collider& collider) {
  collider.membership_ = nextMembership_++;
  Entry entry{&collider, &collider.gameObject(), collider.membership_, false, nullptr, 0, {}};
  StartPlacing();
  Place(entry);
  // Kept at the end until the next step sorts it in.
  entries_.push_back(entry);
}

void PhysicsWorld::Remove(Collider& collider) {
  const auto gone = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return e.collider == &collider; });
  // Left in place as a gap: removing from the middle of a long list would
  // move all behind it, once per collider leaving.
  gone->collider = nullptr;
  gone->object = nullptr;
  gone->trigger = false;
  gone->body = nullptr;
  ++gaps_;
  contacts_.Forget(collider.membership_);
  collider.membership_ = 0;
}

void PhysicsWorld::Add(Rigidbody& body) {
  body.inWorld_ = true;
  bodies_.push_back(&body);
  bodiesChanged_ = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
  body.inWorld_ = false;
  std::erase(bodies_, &body);
  bodiesChanged_ = true;
  contacts_.Forget(&body);
}

void PhysicsWorld::Integrate(float dt) {
  RefreshBodyIndex();
  for (Rigidbody* body : bodies_) {
    const glm::vec3 force = std::exchange(body->pendingForce_, glm::vec3(0.0f));
    if (body->isKinematic) continue;
    glm::vec3 velocity = body->velocity + force * dt;
    if (body->useGravity) velocity += kGravity * dt;
    if (body->IsFrozen(RigidbodyConstraints::FreezePositionX)) velocity.x = 0.0f;
    if (body->IsFrozen(RigidbodyConstraints::FreezePositionY)) velocity.y = 0.0f;
    if (body->IsFrozen(RigidbodyConstraints::FreezePositionZ)) velocity.z = 0.0f;
    body->velocity = velocity;
    if (velocity != glm::vec3(0.0f)) Move(body->gameObject(), velocity * dt);
  }
}

void PhysicsWorld::Move(GameObject& object, const glm::vec3& offset) {
  glm::vec3& local = object.transform().localPosition;
  const GameObject* parent = object.parent();
  if (!parent) {
    local += offset;
    return;
  }
  // Under a parent scaled to nothing every place is the same place.
  const Transform& above = parent->transform();
  if (glm::any(glm::equal(above.lossyScale(), glm::vec3(0.0f)))) return;
  local += above.InverseTransformVector(offset);
}

void PhysicsWorld::RefreshBodyIndex() {
  const std::uint64_t hierarchy = scene_.hierarchyVersion();
  if (!bodiesChanged_ && hierarchy == hierarchySeen_) return;
  if (bodiesChanged_) bodyIndex_.Rebuild(bodies_);
  bodiesChanged_ = false;
  hierarchySeen_ = hierarchy;
  ++bodyVersion_;
}

void PhysicsWorld::StartPlacing() {
  RefreshBodyIndex();
  bodyIndex_.BeginRound();
}

inline void PhysicsWorld::Place(Entry& entry) {
  entry.trigger = entry.collider->isTrigger;
  if (entry.bodyFoundIn != bodyVersion_) FindBody(entry);
  const Transform& placement = entry.object->transform();
  if (glm::vec3 position; placement.TranslatedPosition(position)) {
    entry.collider->Place(position, entry.shape);
  } else {
    PlaceByMatrix(entry);
  }
}

void PhysicsWorld::FindBody(Entry& entry) {
  entry.body = bodyIndex_.Carrying(*entry.object);
  entry.bodyFoundIn = bodyVersion_;
}

void PhysicsWorld::PlaceByMatrix(Entry& entry) {
  entry.shape = entry.collider->Place(entry.object->transform().world());
}

void PhysicsWorld::CloseGaps() {
  // A gap keeps its last bounds, so the order holds with it in place; closing
  // moves what lies behind, so it waits until a good part are gaps.
  if (gaps_ * 4 <= entries_.size()) return;
  gaps_ = 0;
  // Each run of kept entries moves down once, however many left before it.
  const auto gone = [](const Entry& e) { return e.collider == nullptr; };
  auto kept = std::find_if(entries_.begin(), entries_.end(), gone);
  for (auto run = kept; run != entries_.end();) {
    run = std::find_if_not(run, entries_.end(), gone);
    const auto runEnd = std::find_if(run, entries_.end(), gone);
    kept = std::move(run, runEnd, kept);
    run = runEnd;
  }
  entries_.erase(kept, entries_.end());
}

void PhysicsWorld::PlaceAll() {
  // Nothing moves while the colliders are placed.
  const Transform::ReadOnlyPass pass;
  StartPlacing();
  CloseGaps();
  widest_ = 0.0f;
  for (Entry& entry : entries_) {
    if (!entry.collider) continue;
    Place(entry);
    widest_ = std::max(widest_, entry.shape.bounds.max.x - entry.shape.bounds.min.x);
  }
  // Insertion sort: things move little between steps, so the order is nearly kept.
  for (std::size_t i = 1; i < entries_.size(); ++i) {
    if (entries_[i - 1].shape.bounds.min.x <= entries_[i].shape.bounds.min.x) continue;
    Entry moving = entries_[i];
    std::size_t j = i;
    for (; j > 0 && entries_[j - 1].shape.bounds.min.x > moving.shape.bounds.min.x; --j) {
      entries_[j] = entries_[j - 1];
    }
    entries_[j] = moving;
  }
  sorted_ = entries_.size();
}

inline bool PhysicsWorld::Meet(const Entry& a, const Entry& b) {
  if (b.shape.bounds.min.x > a.shape.bounds.max.x) return false;
  if (!b.collider) return true;
  const bool trigger = a.trigger || b.trigger;
  // Two solids without a body never report; neither do parts of one thing.
  if (!trigger && !a.body && !b.body) return true;
  if (a.object == b.object || (a.body && a.body == b.body)) return true;
  // Most pairs part on the bounds, which the exact test would only repeat.
  if (!a.shape.bounds.Overlaps(b.shape.bounds) || !a.shape.Overlaps(b.shape)) return true;
  const bool aFirst = a.membership < b.membership;
  const Entry& first = aFirst ? a : b;
  const Entry& second = aFirst ? b : a;
  current_.push_back({first.collider, second.collider, first.membership, second.membership,
                      first.body, second.body, trigger});
  return true;
}

void PhysicsWorld::FindContacts() {
  // Sweep along x from the right: only entries whose x ranges overlap can
  // touch, and a solid without a body meets only triggers and bodies, so it
  // looks at those alone. The order found is no matter: Contacts sorts it.
  reporting_.clear();
  for (std::size_t i = entries_.size(); i-- > 0;) {
    const Entry& a = entries_[i];
    if (!a.collider) continue;
    if (MayReport(a)) {
      std::size_t j = i + 1;
      while (j < entries_.size() && Meet(a, entries_[j])) ++j;
      reporting_.push_back(i);
    } else {
      auto j = reporting_.rbegin();
      while (j != reporting_.rend() && Meet(a, entries_[*j])) ++j;
    }
  }
}

bool PhysicsWorld::InWorld(const Side& side) const {
  return side.collider->membership_ == side.membership;
}

void PhysicsWorld::Report(const Contact& contact, bool began) {
  const Side a{contact.a, contact.membershipA, contact.bodyA};
  const Side b{contact.b, contact.membershipB, contact.bodyB};
  Report(a, b, began, contact.trigger);
  Report(b, a, began, contact.trigger);
}

void PhysicsWorld::Report(const Side& self, const Side& other, bool began, bool trigger) {
  // Solid pairs only report their beginning.
  if (!trigger && !began) return;
  Rigidbody* otherBody = other.body && other.body->inWorld_ ? other.body : nullptr;
  const auto tell = [&](Behaviour& receiver) {
    if (!trigger) {
      RunHook("OnCollisionEnter", receiver, [&] {
        receiver.OnCollisionEnter(
            Collision{*other.collider, other.collider->gameObject(), otherBody});
      });
    } else if (began) {
      RunHook("OnTriggerEnter", receiver, [&] { receiver.OnTriggerEnter(*other.collider); });
    } else {
      RunHook("OnTriggerExit", receiver, [&] { receiver.OnTriggerExit(*other.collider); });
    }
  };
  const auto tellAll = [&](const GameObject& object) {
    // Receivers may add behaviours or take either side out of the world.
    const std::size_t count = object.behaviours().size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!InWorld(self) || !InWorld(other)) return;
      Behaviour* receiver = object.behaviours()[i];
      if (!receiver->destroying()) tell(*receiver);
    }
  };
  GameObject& own = self.collider->gameObject();
  tellAll(own);
  if (self.body && self.body->inWorld_ && &self.body->gameObject() != &own) {
    tellAll(self.body->gameObject());
  }
}

}  // namespace platform
