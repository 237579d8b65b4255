#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/BodyIndex.h"
#include "platform/physics/Contacts.h"
#include "platform/physics/Shapes.h"
#include "platform/scene/FrameSystem.h"
#include "platform/scene/Recycler.h"

namespace platform {

class Behaviour;
class Collider;
class GameObject;
class Rigidbody;
class Scene;

// The scene's physics: each step moves the bodies, then finds the colliders
// whose volumes overlap and reports the pairs that began or stopped touching.
// A pair with a trigger gives OnTriggerEnter and OnTriggerExit to both sides;
// a pair of solids with a body on either side gives OnCollisionEnter to both.
// Each side's report goes to every behaviour, enabled or not, on the
// collider's object and, if the collider moves with a body on an ancestor, on
// the body's object too.
// Colliders of one object or one body never pair. A collider that leaves the
// world takes its pairs along without exit reports, and any report still due
// to or about it in that step is dropped.
class PhysicsWorld : public FrameSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Physics;
  static constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};
  static constexpr int kAllLayers = ~0;

  explicit PhysicsWorld(Scene& scene) : scene_(scene) {}
  void Run(float dt) override;

  // The colliders, triggers included, on a layer of `layerMask` (bit n for
  // layer n) whose volume meets the sphere. Colliders are where the last step
  // placed them, or where they were when they joined after it.
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                       int layerMask = kAllLayers) const;
  // The same into `found` (cleared first), for callers asking every frame;
  // its storage comes from the recycler, as the callers come and go.
  using Found = std::vector<Collider*, RecyclingAllocator<Collider*>>;
  void OverlapSphere(const glm::vec3& center, float radius, int layerMask, Found& found) const;

 private:
  template <class Out>
  void CollectOverlaps(const glm::vec3& center, float radius, int layerMask, Out& found) const;
  friend class Collider;
  friend class Rigidbody;

  struct Entry {
    Collider* collider;
    GameObject* object;
    std::uint32_t membership;
    bool trigger;
    Rigidbody* body;
    std::uint64_t bodyFoundIn;  // the body version `body` was found in
    WorldShape shape;
  };
  struct Side {
    Collider* collider;
    std::uint32_t membership;
    Rigidbody* body;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);

  void Integrate(float dt);
  // Moves an object by a world-space offset.
  void Move(GameObject& object, const glm::vec3& offset);
  // Brings the body index up to date; a new body version means every
  // collider looks for its body again.
  void RefreshBodyIndex();
  // Before one or more Place calls: the body index up to date, its answers
  // for ancestors forgotten.
  void StartPlacing();
  void Place(Entry& entry);
  // Out of line, so that placing the many colliders moved by a pure offset
  // stays short.
  [[gnu::noinline]] void FindBody(Entry& entry);
  [[gnu::noinline]] void PlaceByMatrix(Entry& entry);
  // Takes out the gaps once they are a good part of the entries.
  void CloseGaps();
  void PlaceAll();
  void FindContacts();
  // A trigger or a collider with a body: a pair reports only with one of these.
  static bool MayReport(const Entry& entry) { return entry.trigger || entry.body; }
  // Records the contact of `a` with `b`, which starts no further left; false
  // when `b` starts right of `a`'s end, and so does all that comes after it.
  [[gnu::always_inline]] inline bool Meet(const Entry& a, const Entry& b);
  void Report(const Contact& contact, bool began);
  void Report(const Side& self, const Side& other, bool began, bool trigger);
  bool InWorld(const Side& side) const;

  // By the low x of their bounds at the last step, then those that joined
  // since. Colliders that left leave gaps: entries without a collider.
  std::vector<Entry> entries_;
  std::size_t sorted_ = 0;
  std::size_t gaps_ = 0;  // entries left without a collider
  float widest_ = 0.0f;   // the largest x extent among the sorted ones
  Scene& scene_;
  std::vector<Rigidbody*> bodies_;
  bool bodiesChanged_ = false;
  BodyIndex bodyIndex_;
  std::uint64_t bodyVersion_ = 1;
  std::uint64_t hierarchySeen_ = 0;
  Contacts contacts_;
  std::uint32_t nextMembership_ = 1;
  // Scratch space kept between steps.
  std::vector<Contact> current_;
  std::vector<Contact> began_;
  std::vector<Contact> ended_;
  // While finding contacts: the sorted indices right of the current one that
  // MayReport, nearest last.
  std::vector<std::size_t> reporting_;
};

}  // namespace platform
