#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace content {

// On a settings switch (a captioned button whose face the settings popup
// greys while the setting is off): its caption says the setting and
// whether it is ON or OFF, with the icon of that state.
class SwitchFace : public platform::Behaviour {
 public:
  std::string name;
  const char* onIcon = nullptr;
  const char* offIcon = nullptr;

  void LateUpdate() override;
};

}  // namespace content
