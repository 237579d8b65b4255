#pragma once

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

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool destroying_ = false;
};

}  // namespace platform
