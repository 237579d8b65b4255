#pragma once

#include <type_traits>
#include <typeinfo>

#include "platform/scene/Object.h"

namespace platform {

class GameObject;
class Transform;

// Something attached to a scene object. Plain components (looks, labels) only
// hold data; behaviours (below) also receive the lifecycle hooks.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  bool destroying() const { return destroying_; }

  // This component as a T, or null. The answer for the last type asked is
  // kept: a component's type never changes, and lookups by type repeat
  // every frame.
  template <class T>
  T* As() {
    using Plain = std::remove_cv_t<T>;
    if (castType_ != &typeid(Plain)) {
      castResult_ = dynamic_cast<Plain*>(this);
      castType_ = &typeid(Plain);
    }
    return static_cast<Plain*>(castResult_);
  }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool destroying_ = false;
  const std::type_info* castType_ = nullptr;
  void* castResult_ = nullptr;
};

}  // namespace platform
