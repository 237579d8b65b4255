#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace content {

// Names an icon-only button: `tag` shows while `button` is held down for a
// long press, and hides as it is let go or the button goes.
class HeldName : public platform::Behaviour {
 public:
  platform::Ref<platform::Button> button;
  platform::Ref<platform::GameObject> tag;

  void LateUpdate() override;
  void OnDisable() override;
};

}  // namespace content
