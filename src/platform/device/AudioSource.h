#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {

// A source of the game's sound. Switching it on and off is its enabled flag;
// it is heard while it is enabled on an active object.
class AudioSource : public Behaviour {
 public:
  bool audible() const { return isActiveAndEnabled(); }
};

}  // namespace platform
