#include "platform/scene/Transform.h"

#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/scene/GameObject.h"

namespace platform {

namespace {

std::atomic<std::uint64_t> lastStamp{0};
std::atomic<std::uint64_t> lastPass{0};

// Bit for bit: the same inputs give the same placement, so this is exact for
// a cache (a NaN matches itself) and cheaper than comparing floats.
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The float comparisons with 0 and 1 (a zero of either sign, never a NaN)
// made on the bits, so that a whole rotation or scale is one test: these run
// for every collider at every step.
std::uint32_t Bits(float value) {
  return std::bit_cast<std::uint32_t>(value);
}
constexpr std::uint32_t kOneBits = 0x3f800000u;
constexpr std::uint32_t kSignlessBits = 0x7fffffffu;

bool Unturned(const glm::quat& q) {
  return (((Bits(q.x) | Bits(q.y) | Bits(q.z)) & kSignlessBits) | (Bits(q.w) ^ kOneBits)) == 0;
}

bool Unscaled(const glm::vec3& scale) {
  return ((Bits(scale.x) ^ kOneBits) | (Bits(scale.y) ^ kOneBits) | (Bits(scale.z) ^ kOneBits)) ==
         0;
}

// Placements are affine, so the bottom rows (0, 0, 0, 1) are left out of the
// products, and most objects sit unturned on their parents, which leaves a
// scaling of the parent's axes.
void Place(WorldPlacement& out, const WorldPlacement* parent, const glm::vec3& position,
           const glm::quat& rotation, const glm::vec3& scale) {
  const bool turned = !Unturned(rotation);
  const glm::mat3 turn = turned ? glm::mat3_cast(rotation) : glm::mat3(1.0f);
  out.translationOnly = !turned && Unscaled(scale) && (!parent || parent->translationOnly);
  if (!parent) {
    for (int i = 0; i < 3; ++i) out.matrix[i] = glm::vec4(turn[i] * scale[i], 0.0f);
    out.matrix[3] = glm::vec4(position, 1.0f);
    out.rotation = rotation;
    out.axes = turn;
    out.scale = scale;
    return;
  }
  const glm::mat4& p = parent->matrix;
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 axis = turn[i] * scale[i];
    out.matrix[i] = p[0] * axis.x + p[1] * axis.y + p[2] * axis.z;
  }
  out.matrix[3] = p[0] * position.x + p[1] * position.y + p[2] * position.z + p[3];
  out.rotation = turned ? parent->rotation * rotation : parent->rotation;
  out.axes = turned ? parent->axes * turn : parent->axes;
  out.scale = parent->scale * scale;
}

}  // namespace

glm::quat QuatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  // Y * X * Z, leaving out the factors of zero angles, which are exactly the
  // identity: most turns (swinging limbs, wheels) are about one axis.
  glm::quat turned(1.0f, 0.0f, 0.0f, 0.0f);
  bool any = false;
  const auto then = [&](float angle, const glm::vec3& axis) {
    if (angle == 0.0f) return;
    const glm::quat turn = glm::angleAxis(angle, axis);
    turned = any ? turned * turn : turn;
    any = true;
  };
  then(r.y, glm::vec3(0, 1, 0));
  then(r.x, glm::vec3(1, 0, 0));
  then(r.z, glm::vec3(0, 0, 1));
  return turned;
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

Transform::ReadOnlyPass::ReadOnlyPass() : outer_(openPass_) {
  openPass_ = lastPass.fetch_add(1, std::memory_order_relaxed) + 1;
}

Transform::ReadOnlyPass::~ReadOnlyPass() {
  openPass_ = outer_;
}

const Transform::WorldCache& Transform::Cached() const {
  WorldCache& w = world_;
  if (CheckedInPass()) return w;
  const Transform* p = parent();
  const WorldCache* above = p ? &p->Cached() : nullptr;
  const std::uint64_t parentStamp = above ? above->stamp : 0;
  w.checkedInPass = openPass_;
  if (w.stamp != 0 && w.parent == p && w.parentStamp == parentStamp &&
      Same(w.localPosition, localPosition) && Same(w.localRotation, localRotation) &&
      Same(w.localScale, localScale)) {
    return w;
  }
  w.localPosition = localPosition;
  w.localRotation = localRotation;
  w.localScale = localScale;
  w.parent = p;
  w.parentStamp = parentStamp;
  Place(w.placement, above ? &above->placement : nullptr, localPosition, localRotation, localScale);
  w.hasInverse = false;
  w.stamp = lastStamp.fetch_add(1, std::memory_order_relaxed) + 1;
  return w;
}

bool Transform::TranslatedPosition(glm::vec3& position) const {
  if (!Unturned(localRotation) || !Unscaled(localScale)) return false;
  const Transform* p = parent();
  if (!p) {
    position = localPosition;
    return true;
  }
  const WorldPlacement& above = p->world();
  if (!above.translationOnly) return false;
  // The sum Place makes under unit axes (the zero terms change nothing).
  position = localPosition + glm::vec3(above.matrix[3]);
  return true;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
  const WorldCache& w = Cached();
  if (!w.hasInverse) {
    world_.inverse = glm::inverse(w.placement.matrix);
    world_.hasInverse = true;
  }
  return w.inverse;
}

void Transform::setPosition(const glm::vec3& world) {
  const Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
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
  glm::vec3 local;
  {
    // Every read first, so that the chain above is checked once for all of them.
    const ReadOnlyPass pass;
    const glm::vec3 world = position() + (inWorldSpace ? delta : rotation() * delta);
    const Transform* p = parent();
    local = p ? p->InverseTransformPoint(world) : world;
  }
  localPosition = local;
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
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& world) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 0.0f));
}

}  // namespace platform
