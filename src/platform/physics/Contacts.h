#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

namespace platform {

class Collider;
class Rigidbody;

// Two colliders whose volumes overlapped in a step, as seen then.
struct Contact {
  Collider* a;  // the one that joined the world first
  Collider* b;
  std::uint32_t membershipA;
  std::uint32_t membershipB;
  Rigidbody* bodyA;
  Rigidbody* bodyB;
  bool trigger;  // at least one side is a trigger

  // Orders contacts by pair and kind: a pair that turns from trigger to solid
  // ends one contact and begins another.
  bool operator<(const Contact& other) const {
    return std::tie(membershipA, membershipB, trigger) <
           std::tie(other.membershipA, other.membershipB, other.trigger);
  }
};

// The contacts of the last step, and what began and ended since the one before.
class Contacts {
 public:
  // Takes this step's contacts (emptied in exchange) and sets `began` and
  // `ended` to the differences from the last step.
  void Update(std::vector<Contact>& current, std::vector<Contact>& began,
              std::vector<Contact>& ended);
  // Drops the contacts of a collider membership that has left the world.
  void Forget(std::uint32_t membership);
  // Lets the contacts of a body that has left the world go on without it.
  void Forget(const Rigidbody* body);

 private:
  std::vector<Contact> contacts_;  // sorted
};

}  // namespace platform
