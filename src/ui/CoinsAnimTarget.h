#pragma once

#include "effects/Shake.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

// On the coin counter: where the coins of a burst fly to. The target whose
// object was created last is `Instances`.
class CoinsAnimTarget : public platform::Behaviour {
 public:
  static CoinsAnimTarget* Instances();

  platform::Ref<platform::GameObject> endpos;
  platform::Ref<Shake> shakeAnim;

  platform::Transform& Trans() { return transform(); }
  // Nothing while `endpos` is unset.
  platform::Transform* Endpos() const { return endpos ? &endpos->transform() : nullptr; }
  void StartShake();

  void Awake() override;
};
