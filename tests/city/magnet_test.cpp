/*
 * Checks two separate effects of a Magnetic component: a field that draws in bodies on chosen
 * layers, and a solid box that holds on to tagged items touching it. The fixture puts one magnet
 * into a fresh scene, each test adds its own objects, and Run then advances the simulation before
 * positions and body settings are read. Objects and fields are therefore set up before the first
 * Run.
 */
#include "city/Magnetic.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "support/Fresh.h"

namespace {

using platform::GameObject;
using platform::Rigidbody;
using platform::RigidbodyConstraints;
using platform::SphereCollider;

constexpr int kGarbageLayer = 8;

class Magnet : public testing_support::Fresh {
 protected:
  Magnet() {
    GameObject& object = scene->CreateObject("Magnet");
    object.transform().localPosition = {1.0f, 0.0f, 0.0f};
    object.transform().localScale = glm::vec3(2.0f);
    // Scale 2 makes this box 1 unit wide in the world, from x = 0.5 to 1.5, so a ball centred at x
    // = 1.3 overlaps it from the start.
    object.AddComponent<platform::BoxCollider>().size = glm::vec3(0.5f);
    magnet = &object.AddComponent<Magnetic>();
    magnet->m_MagneticLayers = 1 << kGarbageLayer;
    magnet->m_Position = {0.0f, 0.0f, 1.0f};
    magnet->m_Radius = 3.0f;
    magnet->m_Force = 20.0f;
  }

  // A loose ball; `withBody` false leaves it a bare collider.
  GameObject& Ball(const std::string& name, glm::vec3 at, int layer, bool withBody = true) {
    GameObject& ball = scene->CreateObject(name);
    ball.layer = layer;
    ball.transform().localPosition = at;
    ball.AddComponent<SphereCollider>().radius = 0.2f;
    // With gravity off only the field can move the ball; a fall would break the exact checks on y.
    if (withBody) ball.AddComponent<Rigidbody>().useGravity = false;
    return ball;
  }

  Magnetic* magnet = nullptr;
};

TEST_F(Magnet, PullsBodiesInItsFieldOnItsLayersOnly) {
  // The field's centre is the magnet's position plus m_Position: (1, 0, 1).
  GameObject& inside = Ball("Inside", {3.0f, 0.0f, 1.0f}, kGarbageLayer);
  // 3.5 from the field's centre: even the ball's near side, at 3.3, is outside the radius of 3.
  // The other three balls sit at distance 2, well within it.
  GameObject& beyond = Ball("Beyond", {4.5f, 0.0f, 1.0f}, kGarbageLayer);
  GameObject& otherLayer = Ball("OtherLayer", {1.0f, 2.0f, 1.0f}, 3);
  GameObject& bodiless = Ball("Bodiless", {1.0f, -2.0f, 1.0f}, kGarbageLayer, false);
  Run(10);

  const glm::vec3 pulled = inside.transform().position();
  EXPECT_LT(pulled.x, 3.0f);
  EXPECT_GT(pulled.x, 1.0f);
  EXPECT_FLOAT_EQ(pulled.y, 0.0f);
  EXPECT_FLOAT_EQ(pulled.z, 1.0f);
  EXPECT_EQ(beyond.transform().position(), glm::vec3(4.5f, 0.0f, 1.0f));
  EXPECT_EQ(otherLayer.transform().position(), glm::vec3(1.0f, 2.0f, 1.0f));
  EXPECT_EQ(bodiless.transform().position(), glm::vec3(1.0f, -2.0f, 1.0f));
}

TEST_F(Magnet, GarbageThatTouchesItIsFrozenAndRidesAlong) {
  GameObject& item = scene->CreateObject("Can");
  // The tag is what marks the can as garbage; the stone in the next test touches the magnet
  // without one.
  item.tag = "Rubbish";
  item.transform().localPosition = {1.3f, 0.0f, 0.0f};
  auto& sphere = item.AddComponent<SphereCollider>();
  sphere.radius = 0.2f;
  auto& body = item.AddComponent<Rigidbody>();
  Run(1);

  ASSERT_EQ(item.parent(), &magnet->gameObject());
  const glm::vec3 caught = item.transform().position();
  EXPECT_NEAR(caught.x, 1.3f, 1e-5f) << "it keeps its place in the world";
  EXPECT_NEAR(caught.y, 0.0f, 0.01f);
  EXPECT_FALSE(sphere.enabled());
  EXPECT_EQ(static_cast<int>(body.constraints), 126);
  EXPECT_FALSE(body.useGravity);

  Run(30);
  EXPECT_EQ(item.transform().position(), caught) << "frozen, it no longer falls";
  magnet->transform().localPosition += glm::vec3(4.0f, 0.0f, 0.0f);
  // No Run comes between the move and this check, so the item follows as a child of the magnet,
  // not through a physics step.
  EXPECT_NEAR(item.transform().position().x, caught.x + 4.0f, 1e-5f);
}

TEST_F(Magnet, OtherBodiesTouchingItAreLeftAlone) {
  GameObject& stone = scene->CreateObject("Stone");
  stone.transform().localPosition = {1.3f, 0.0f, 0.0f};
  auto& sphere = stone.AddComponent<SphereCollider>();
  auto& body = stone.AddComponent<Rigidbody>();
  Run(1);
  EXPECT_EQ(stone.parent(), nullptr);
  EXPECT_TRUE(sphere.enabled());
  EXPECT_EQ(body.constraints, RigidbodyConstraints::None);
  EXPECT_TRUE(body.useGravity);
}

}  // namespace
