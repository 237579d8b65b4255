#pragma once

namespace platform {

class Collider;
class GameObject;
class Rigidbody;

// What a behaviour learns about the other side when a collision begins.
struct Collision {
  Collider& collider;
  GameObject& gameObject;  // the other collider's object
  Rigidbody* rigidbody;    // the body the other collider moves with, if any
};

}  // namespace platform
