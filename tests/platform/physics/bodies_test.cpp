/*
 * Checks how a step turns gravity, velocity, constraints and radial forces into motion, with
 * numbers that can be worked out by hand. Two parameterised suites take one body per case through
 * one or two long steps. The magnet test then joins the parts over many frames: an overlap query
 * finds the can, a negative force pulls it in, and the collision report attaches and freezes it.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsScene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

using physics_test::PhysicsScene;
using platform::GameObject;
using platform::Rigidbody;
using platform::RigidbodyConstraints;

constexpr float kStep = 0.5f;  // long steps make the integration easy to follow

// Compares each axis on its own, so a failure shows which one is off. The margin covers float
// rounding.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A body starting at (0, 10, 0) with velocity (1, 1, 1), gravity on, after two
// steps of 0.5 s: velocity first, then position, each step.
struct Motion {
  // Becomes part of the test's name, where gtest accepts only letters, digits and underscores.
  const char* name;
  // A kinematic body keeps its velocity value but is not moved by it, and gravity does not change
  // it: it stays at (0, 10, 0) with velocity (1, 1, 1).
  bool kinematic;
  bool gravity;
  // A frozen axis loses its velocity along with its movement: with Y frozen the body ends at
  // height 10 with velocity (1, 0, 1). Rotation flags leave both alone. The mask 126 is 2 + 4 + 8
  // + 16 + 32 + 64, and it stops the body on every axis.
  RigidbodyConstraints constraints;
  glm::vec3 position;
  // With gravity on, y is 1 − 2 × 0.5 × 9.81 = −8.81.
  glm::vec3 velocity;
};

class BodyMotion : public PhysicsScene, public testing::WithParamInterface<Motion> {};

TEST_P(BodyMotion, FollowsGravityVelocityAndConstraints) {
  const Motion& motion = GetParam();
  GameObject& ball = Ball("ball", {0, 10, 0}, 0.5f).gameObject();
  Rigidbody& body = ball.AddComponent<Rigidbody>();
  body.isKinematic = motion.kinematic;
  body.useGravity = motion.gravity;
  body.constraints = motion.constraints;
  body.velocity = {1, 1, 1};
  // The fields are set before the first step, so both steps use them.
  Run(2, kStep);
  ExpectNear(ball.transform().position(), motion.position);
  ExpectNear(body.velocity, motion.velocity);
}

// y: 10 + 0.5 (1 − 4.905) + 0.5 (1 − 9.81) = 3.6425.
INSTANTIATE_TEST_SUITE_P(
    Cases, BodyMotion,
    testing::Values(
        Motion{"falls", false, true, RigidbodyConstraints::None, {1, 3.6425f, 1}, {1, -8.81f, 1}},
        Motion{"drifts", false, false, RigidbodyConstraints::None, {1, 11, 1}, {1, 1, 1}},
        Motion{"kinematic_stays", true, true, RigidbodyConstraints::None, {0, 10, 0}, {1, 1, 1}},
        Motion{"mask_126_freezes_all",
               false,
               true,
               static_cast<RigidbodyConstraints>(126),
               {0, 10, 0},
               {0, 0, 0}},
        Motion{"frozen_height",
               false,
               true,
               RigidbodyConstraints::FreezePositionY,
               {1, 10, 1},
               {1, 0, 1}},
        Motion{"frozen_x_and_z",
               false,
               true,
               RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ,
               {0, 3.6425f, 0},
               {0, -8.81f, 0}},
        Motion{"rotation_bits_hold_no_position",
               false,
               true,
               RigidbodyConstraints::FreezeRotation,
               {1, 3.6425f, 1},
               {1, -8.81f, 1}}),
    [](const testing::TestParamInfo<Motion>& info) { return std::string(info.param.name); });

// One step of 0.5 s after a radial force of strength `force` and radius 4 at
// the origin, on a body at `at`.
struct Push {
  const char* name;
  glm::vec3 at;
  float force;
  bool kinematic;
  glm::vec3 velocity;
};

class RadialForce : public PhysicsScene, public testing::WithParamInterface<Push> {};

TEST_P(RadialForce, FallsLinearlyToNothingAtItsRadius) {
  const Push& push = GetParam();
  GameObject& item = Object("item", push.at);
  Rigidbody& body = Body(item);
  body.isKinematic = push.kinematic;
  // The push is force × (1 − distance / radius), directed away from the centre. At distance 2 that
  // is 10 × (1 − 2/4) = 5, and half a second of it gives a velocity of 2.5. A negative force pulls
  // instead: −8 × (1 − 1/4) × 0.5 = −3.
  body.AddExplosionForce(push.force, {0, 0, 0}, 4.0f);
  Run(1, kStep);
  ExpectNear(body.velocity, push.velocity);
}

// The slanted case is also at distance 2, since 1.2² + 1.6² = 4, so its 2.5 splits into 1.5 and 2.
// At the centre there is no direction to push in, and the expected result is zero rather than a
// division by zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadialForce,
    testing::Values(Push{"halfway_pushes_away", {2, 0, 0}, 10, false, {2.5f, 0, 0}},
                    Push{"halfway_pulls_in", {2, 0, 0}, -10, false, {-2.5f, 0, 0}},
                    Push{"near_the_centre_pulls_harder", {1, 0, 0}, -8, false, {-3, 0, 0}},
                    Push{"along_a_slant", {0, 1.2f, 1.6f}, 10, false, {0, 1.5f, 2}},
                    Push{"at_the_radius_nothing", {4, 0, 0}, -10, false, {0, 0, 0}},
                    Push{"beyond_the_radius_nothing", {0, 0, 6}, -10, false, {0, 0, 0}},
                    Push{"at_the_centre_nothing", {0, 0, 0}, 10, false, {0, 0, 0}},
                    Push{"kinematic_ignores_it", {2, 0, 0}, 10, true, {0, 0, 0}}),
    [](const testing::TestParamInfo<Push>& info) { return std::string(info.param.name); });

using Bodies = PhysicsScene;

TEST_F(Bodies, ForcesAddUpAndAreSpentByOneStep) {
  Rigidbody& body = Body(Object("item", {2, 0, 0}));
  body.AddExplosionForce(10, {0, 0, 0}, 4.0f);
  body.AddExplosionForce(10, {0, 0, 0}, 4.0f);
  Run(1, kStep);
  // Each force alone would give 2.5, so together they give 5.
  ExpectNear(body.velocity, {5, 0, 0});
  Run(1, kStep);
  // No force was added for this step. Had the earlier ones remained, the velocity would have
  // grown.
  ExpectNear(body.velocity, {5, 0, 0});
}

// Pulls loose garbage in and, on contact, takes it along frozen.
class Magnet : public platform::Behaviour {
 public:
  static constexpr int kGarbageLayer = 8;
  float radius = 5.0f;
  float force = 60.0f;

  void Update() override {
    const glm::vec3 center = transform().position();
    auto& world = gameObject().scene().system<platform::PhysicsWorld>();
    // The query takes a bit mask, not a layer number: 1 << 8 is 256, which selects layer 8 alone.
    for (platform::Collider* found : world.OverlapSphere(center, radius, 1 << kGarbageLayer)) {
      if (auto* body = found->gameObject().GetComponent<Rigidbody>()) {
        // Has to be repeated every frame, because a step uses the force up. At distance 3 the pull
        // is 60 × (1 − 3/5) = 24.
        body->AddExplosionForce(-force, center, radius);
      }
    }
  }
  void OnCollisionEnter(const platform::Collision& contact) override {
    GameObject& item = contact.gameObject;
    // Past this line the item is taken to have a sphere collider and a body; neither pointer is
    // tested.
    if (item.tag != "Rubbish") return;
    item.SetParent(&gameObject());
    // With its collider off, the carried item takes part in no further contacts.
    item.GetComponent<platform::SphereCollider>()->setEnabled(false);
    // Freezing removes the speed gained on the way in, which would otherwise carry the item away
    // from its place beside the magnet.
    contact.rigidbody->constraints = RigidbodyConstraints::FreezeAll;
    contact.rigidbody->useGravity = false;
    ++caught;
  }
  int caught = 0;
};

TEST_F(Bodies, MagnetPullsLooseGarbageInAndCarriesItFrozen) {
  GameObject& magnet = Box("magnet", {0, 0, 0}, {1, 1, 1}).gameObject();
  Magnet& pull = magnet.AddComponent<Magnet>();
  GameObject& can = Ball("can", {3, 0, 0}, 0.25f).gameObject();
  can.tag = "Rubbish";
  can.layer = Magnet::kGarbageLayer;
  Body(can);
  // As far away as the can and well within the radius of 5, so only the layer mask keeps it out.
  GameObject& stone = Ball("stone", {-3, 0, 0}, 0.25f).gameObject();
  Body(stone);  // not on the garbage layer: left alone

  // Stops at the first catch; the limit of 120 frames ends the loop if the can never arrives.
  for (int frame = 0; frame < 120 && pull.caught == 0; ++frame) Run(1);
  ASSERT_EQ(pull.caught, 1);
  EXPECT_EQ(can.parent(), &magnet);
  const glm::vec3 offset = can.transform().position() - magnet.transform().position();
  // 0.75 is half the magnet's edge, 0.5, plus the can's radius, 0.25.
  EXPECT_LE(glm::length(offset), 0.75f + 1e-3f) << "caught as it touched the magnet";

  magnet.transform().localPosition += glm::vec3(10, 0, 0);
  Run(30);
  // Comparing with the offset from before the move shows that the can followed the 10 units and
  // did not drift in 30 frames.
  ExpectNear(can.transform().position() - magnet.transform().position(), offset);
  ExpectNear(stone.transform().position(), {-3, 0, 0});
}

}  // namespace
