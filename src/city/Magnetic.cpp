/*
 * Draws bodies on the chosen layers towards a centre in each frame, and fixes rubbish to the
 * magnet on contact. The pull only brings items near; the collision handler is what attaches them.
 */
#include "city/Magnetic.h"

#include "core/SceneTags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void Magnetic::Update() {
  const glm::vec3 centre = transform().position() + m_Position;
  const auto& physics = gameObject().scene().system<platform::PhysicsWorld>();
  physics.OverlapSphere(centre, m_Radius, m_MagneticLayers, inField_);
  for (platform::Collider* collider : inField_) {
    if (auto* body = collider->gameObject().GetComponent<platform::Rigidbody>()) {
      // The negative sign turns an outward explosion into an inward pull.
      body->AddExplosionForce(-m_Force, centre, m_Radius);
    }
  }
}

void Magnetic::OnCollisionEnter(const platform::Collision& collision) {
  platform::GameObject& item = collision.gameObject;
  if (item.tag != SceneTags::kRubbish) return;
  item.SetParent(&gameObject(), true);
  if (auto* sphere = item.GetComponent<platform::SphereCollider>()) sphere->setEnabled(false);
  if (auto* body = item.GetComponent<platform::Rigidbody>()) {
    // The item now moves as a child of the magnet, so physics must neither push nor drop it.
    body->constraints = platform::RigidbodyConstraints::FreezeAll;
    body->useGravity = false;
  }
}
