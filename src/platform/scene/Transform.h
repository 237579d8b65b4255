#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

class GameObject;

// Where an object is in the world: its matrix, its rotation (also as unit
// axes) and the product of the scales down the chain. The axes and scales
// model no shear.
struct WorldPlacement {
  glm::mat4 matrix{1.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::mat3 axes{1.0f};
  glm::vec3 scale{1.0f};
  // No object up the chain is turned or scaled: the matrix is a pure offset.
  bool translationOnly = true;
};

// Placement of a scene object relative to its parent: position, rotation and
// scale, with world-space views computed through the parent chain.
//
// The world placement is cached. The local values stay plain fields, so a
// read checks them and the parent's placement against what the cache was
// made from: a few comparisons per level instead of rebuilding and
// multiplying matrices up the whole chain on every read.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(const glm::vec3& degrees);

  const WorldPlacement& world() const {
    // Inline: in a read-only pass most reads find the placement checked.
    return CheckedInPass() ? world_.placement : Cached().placement;
  }
  // When this object and all above it are unturned and unscaled, sets
  // `position` to the world position world() would give, without making this
  // object's placement, and answers true.
  bool TranslatedPosition(glm::vec3& position) const;
  const glm::mat4& localToWorldMatrix() const { return world().matrix; }
  glm::vec3 position() const { return glm::vec3(world().matrix[3]); }
  void setPosition(const glm::vec3& world);
  glm::quat rotation() const { return world().rotation; }
  void setRotation(const glm::quat& world);
  glm::vec3 eulerAngles() const;
  void setEulerAngles(const glm::vec3& degrees);
  // The scale of the world matrix along each axis (no shear is modelled).
  glm::vec3 lossyScale() const;

  // Moves along the object's own axes (the engine's default) or the world's.
  void Translate(const glm::vec3& delta, bool inWorldSpace = false);
  // Rotates by Euler degrees about the object's own axes or the world's.
  void Rotate(const glm::vec3& degrees, bool inWorldSpace = false);

  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  // A world-space offset in local space (scale applied, position not).
  glm::vec3 InverseTransformVector(const glm::vec3& world) const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

  // While one is open no local value may change, so each placement is checked
  // once instead of at every read: for engine passes that read many objects
  // sharing ancestors (placing every collider) and change none.
  class ReadOnlyPass {
   public:
    ReadOnlyPass();
    ~ReadOnlyPass();
    ReadOnlyPass(const ReadOnlyPass&) = delete;
    ReadOnlyPass& operator=(const ReadOnlyPass&) = delete;

   private:
    std::uint64_t outer_;
  };

 private:
  struct WorldCache {
    // What the placement was made from.
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    const Transform* parent = nullptr;
    std::uint64_t parentStamp = 0;

    std::uint64_t stamp = 0;  // 0: not made yet; never reused, even across transforms
    std::uint64_t checkedInPass = 0;
    WorldPlacement placement;
    bool hasInverse = false;
    glm::mat4 inverse{1.0f};
  };

  bool CheckedInPass() const { return openPass_ != 0 && world_.checkedInPass == openPass_; }
  const WorldCache& Cached() const;
  const glm::mat4& WorldToLocalMatrix() const;

  // The read-only pass open on this thread (0: none).
  static inline thread_local std::uint64_t openPass_ = 0;

  GameObject& owner_;
  mutable WorldCache world_;
};

// Euler angles in degrees applied in the engine's order: Z, then X, then Y.
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& rotation);

}  // namespace platform
