/*
 * Gives physics tests a scene to fill with colliders and bodies, and turns contact reports into
 * lines of text. The recorders share the fixture's single `log`, so the order of reports across
 * different objects can be checked as well. A test builds its objects, records the ones it cares
 * about, moves something, runs frames and compares Reports().
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/Fresh.h"

namespace physics_test {

using Strings = std::vector<std::string>;

// Writes every contact report its object receives into a shared list, as
// "<own object>: <report> <other collider's object>".
class Recorder : public platform::Behaviour {
 public:
  explicit Recorder(Strings& out) : out_(out) {}
  void OnTriggerEnter(platform::Collider& other) override { Note("enter", other); }
  void OnTriggerExit(platform::Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(const platform::Collision& c) override {
    // The body is null when the other collider moves with none; the line then ends in "body none".
    std::string body = c.rigidbody ? c.rigidbody->gameObject().name() : "none";
    out_.push_back(gameObject().name() + ": collide " + c.gameObject.name() + " body " + body);
    // A report whose object is not the collider's own gets a suffix that no expected line
    // contains, so the comparison fails.
    if (&c.collider.gameObject() != &c.gameObject) out_.back() += " (collider elsewhere)";
  }

 private:
  void Note(const char* what, platform::Collider& other) {
    out_.push_back(gameObject().name() + ": " + what + " " + other.gameObject().name());
  }
  Strings& out_;
};

// A fresh scene with helpers that make boxes, balls and bodies.
class PhysicsScene : public testing_support::Fresh {
 protected:
  platform::GameObject& Object(const std::string& name, glm::vec3 position,
                               platform::GameObject* parent = nullptr) {
    platform::GameObject& object = scene->CreateObject(name, parent);
    // The position is relative to the parent: a ball at (0, 0, 0) under an object at (5, 0, 0)
    // stands at x = 5.
    object.transform().localPosition = position;
    return object;
  }

  platform::BoxCollider& Box(const std::string& name, glm::vec3 position, glm::vec3 size,
                             bool trigger = false, platform::GameObject* parent = nullptr) {
    auto& box = Object(name, position, parent).AddComponent<platform::BoxCollider>();
    // Sizes are full edge lengths, so a box of size 1 reaches 0.5 to each side of its centre.
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }

  platform::SphereCollider& Ball(const std::string& name, glm::vec3 position, float radius,
                                 bool trigger = false, platform::GameObject* parent = nullptr) {
    auto& ball = Object(name, position, parent).AddComponent<platform::SphereCollider>();
    ball.radius = radius;
    ball.isTrigger = trigger;
    return ball;
  }

  // A body that only moves when told to.
  static platform::Rigidbody& Body(platform::GameObject& object) {
    auto& body = object.AddComponent<platform::Rigidbody>();
    body.useGravity = false;
    return body;
  }

  // A contact of a child collider is also reported to the object that holds the body. Recording
  // both objects therefore gives two lines for that side.
  void Record(platform::GameObject& object) { object.AddComponent<Recorder>(log); }

  platform::PhysicsWorld& world() { return scene->system<platform::PhysicsWorld>(); }

  // Takes the reports so far, leaving the list empty.
  Strings Reports() { return std::exchange(log, {}); }

  Strings log;
};

}  // namespace physics_test
