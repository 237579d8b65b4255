#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace platform {

class Collider;
struct Collision;

// A component with an enabled switch and the engine's lifecycle hooks:
// Awake once (at creation, or at first activation when created inactive),
// OnEnable after it and at every activation, Start once before the first
// Update, Update then LateUpdate every frame, OnDisable at deactivation and
// OnDestroy when the object is freed.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Delayed and repeated calls of an operation registered under `name`; they
  // run while the object is inactive and end when cancelled or destroyed.
  void Invoke(const std::string& name, float delay);
  void InvokeRepeating(const std::string& name, float delay, float repeatRate);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Timed sequences stop when the object becomes inactive or is destroyed.
  // Starting runs the sequence up to its first wait.
  RoutineId StartCoroutine(Routine routine, std::string name = {});
  void StopCoroutine(RoutineId id);
  void StopCoroutine(const std::string& name);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  // Makes an operation callable by name through Invoke.
  void RegisterCall(std::string name, std::function<void()> call);

 private:
  friend class GameObject;
  friend class Scene;
  friend class Invocations;
  const std::function<void()>* FindCall(const std::string& name) const;

  std::vector<std::pair<std::string, std::function<void()>>> calls_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;          // OnEnable delivered and no OnDisable since
  bool ownUpdate_ = true;      // has its own Update
  bool ownLateUpdate_ = true;  // has its own LateUpdate
  bool started_ = false;
  bool startQueued_ = false;
};

// Whether T has its own Update and its own LateUpdate: each frame walk
// passes by those without instead of calling their empty hooks.
template <class T>
constexpr bool OwnsUpdate() {
  if constexpr (requires { &T::Update; }) {
    return !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
  } else {
    return true;  // a hook out of reach from here is one of its own
  }
}
template <class T>
constexpr bool OwnsLateUpdate() {
  if constexpr (requires { &T::LateUpdate; }) {
    return !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
  } else {
    return true;
  }
}

}  // namespace platform
