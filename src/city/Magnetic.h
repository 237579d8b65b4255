#pragma once

#include <glm/vec3.hpp>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Behaviour.h"

// Pulls loose garbage bodies within its field towards itself, and carries
// along every garbage item that touches it.
class Magnetic : public platform::Behaviour {
 public:
  int m_MagneticLayers = 0;
  glm::vec3 m_Position{0.0f};  // centre of the field, relative to the magnet
  float m_Radius = 0.0f;
  float m_Force = 0.0f;

  // The physics step runs once per frame, so the pull is renewed every frame.
  void Update() override;
  void OnCollisionEnter(const platform::Collision& collision) override;

 private:
  platform::PhysicsWorld::Found inField_;  // kept between frames
};
