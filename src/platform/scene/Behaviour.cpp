/*
 * Switches a behaviour on and off and forwards its timed calls and coroutines to its scene.
 * Callable functions are stored here under a name, and scheduling hands over just that name with
 * its times, so Invoke does not check that the name is registered.
 */
#include "platform/scene/Behaviour.h"

#include "platform/device/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/HookGuard.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace platform {

void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled) {
    // Under an inactive object only the flag changes here.
    if (gameObject().activeInHierarchy()) gameObject().scene().Wake(*this);
  } else if (live_) {
    // Cleared before the hook, so whatever OnDisable does to this flag is not overwritten
    // afterwards. A behaviour that was not live gets no OnDisable.
    live_ = false;
    RunHook("OnDisable", *this, [this] { OnDisable(); });
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && !destroying() && gameObject().activeInHierarchy();
}

void Behaviour::RegisterCall(std::string name, std::function<void()> call) {
  // A known name has its function replaced in place, which keeps names unique.
  for (auto& [known, existing] : calls_) {
    if (known == name) {
      existing = std::move(call);
      return;
    }
  }
  calls_.emplace_back(std::move(name), std::move(call));
}

const std::function<void()>* Behaviour::FindCall(const std::string& name) const {
  for (const auto& [known, call] : calls_) {
    if (known == name) return &call;
  }
  return nullptr;
}

void Behaviour::Invoke(const std::string& name, float delay) {
  // The final 0 means no repeat, which is why InvokeRepeating refuses that rate. At time 10, a
  // delay of 2 makes the call due at 12.
  gameObject().scene().invocations().Schedule(*this, name, Time::time() + delay, 0.0f);
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float repeatRate) {
  if (repeatRate <= 0.0f) {
    Log::Error("InvokeRepeating " + name + ": the repeat rate must be above 0");
    return;
  }
  gameObject().scene().invocations().Schedule(*this, name, Time::time() + delay, repeatRate);
}

void Behaviour::CancelInvoke(const std::string& name) {
  gameObject().scene().invocations().Cancel(*this, name);
}

void Behaviour::CancelInvoke() {
  gameObject().scene().invocations().CancelAll(*this);
}

bool Behaviour::IsInvoking(const std::string& name) const {
  return gameObject().scene().invocations().IsScheduled(*this, name);
}

RoutineId Behaviour::StartCoroutine(Routine routine, std::string name) {
  // This checks the object, not enabled_, so a disabled behaviour on an active object can still
  // start a coroutine.
  if (!gameObject().activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '" + gameObject().name() +
                 "' is inactive!");
    return 0;
  }
  return gameObject().scene().routines().Start(*this, std::move(routine), std::move(name));
}

void Behaviour::StopCoroutine(RoutineId id) {
  gameObject().scene().routines().Stop(id);
}

void Behaviour::StopCoroutine(const std::string& name) {
  gameObject().scene().routines().Stop(*this, name);
}

void Behaviour::StopAllCoroutines() {
  gameObject().scene().routines().StopAll(*this);
}

}  // namespace platform
