#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/scene/Object.h"

namespace platform {

class GameObject;
class Transform;

// What one component class is known to be, learnt as lookups ask: by each
// asked type's slot, 0 not asked yet, 1 it is one, -1 it is not.
struct ComponentClass {
  std::vector<std::int8_t> is;
};

// Something attached to a scene object. Plain components (looks, labels) only
// hold data; behaviours (below) also receive the lifecycle hooks.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  bool destroying() const { return destroying_; }

  // This component as a T, or null. Lookups by type repeat every frame, so
  // the answer for the component's class is kept: the cast runs once per
  // pair of classes.
  template <class T>
  T* As() {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Component, Plain>) {
      if (class_) {
        const std::size_t slot = TypeSlot<Plain>();
        std::int8_t known = slot < class_->is.size() ? class_->is[slot] : 0;
        if (known == 0) known = Learn(slot, dynamic_cast<Plain*>(this) != nullptr);
        return known > 0 ? static_cast<Plain*>(this) : nullptr;
      }
    }
    return dynamic_cast<Plain*>(this);
  }
  template <class T>
  const T* As() const {
    return const_cast<Component*>(this)->As<T>();
  }

 private:
  friend class GameObject;
  friend class Scene;

  // Each asked type's place in ComponentClass::is, the same in every scene.
  static std::size_t NextTypeSlot();
  template <class T>
  static std::size_t TypeSlot() {
    static const std::size_t slot = NextTypeSlot();
    return slot;
  }
  template <class T>
  static ComponentClass& ClassOf() {
    static ComponentClass known;
    return known;
  }
  std::int8_t Learn(std::size_t slot, bool is);

  GameObject* owner_ = nullptr;
  ComponentClass* class_ = nullptr;  // null: unknown, every lookup casts
  bool destroying_ = false;
};

}  // namespace platform
