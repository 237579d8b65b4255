#include "platform/scene/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"

namespace platform {

glm::quat QuatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat x = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat y = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat z = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return y * x * z;
}

glm::vec3 EulerFromQuat(const glm::quat& q) {
  // Inverse of Y * X * Z, angles folded into [0, 360).
  const glm::mat3 m = glm::mat3_cast(q);
  const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    d[i] = std::fmod(d[i], 360.0f);
    if (d[i] < 0.0f) d[i] += 360.0f;
  }
  return d;
}

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::localEulerAngles() const {
  return EulerFromQuat(localRotation);
}
void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
  localRotation = QuatFromEuler(degrees);
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                    glm::scale(glm::mat4(1.0f), localScale);
  const Transform* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::setPosition(const glm::vec3& world) {
  const Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation : localRotation;
}

void Transform::setRotation(const glm::quat& world) {
  const Transform* p = parent();
  localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const {
  return EulerFromQuat(rotation());
}
void Transform::setEulerAngles(const glm::vec3& degrees) {
  setRotation(QuatFromEuler(degrees));
}

glm::vec3 Transform::lossyScale() const {
  const glm::mat4 m = localToWorldMatrix();
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void Transform::Translate(const glm::vec3& delta, bool inWorldSpace) {
  if (inWorldSpace) {
    setPosition(position() + delta);
  } else {
    setPosition(position() + rotation() * delta);
  }
}

void Transform::Rotate(const glm::vec3& degrees, bool inWorldSpace) {
  const glm::quat turn = QuatFromEuler(degrees);
  if (inWorldSpace) {
    setRotation(turn * rotation());
  } else {
    localRotation = localRotation * turn;
  }
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

}  // namespace platform
