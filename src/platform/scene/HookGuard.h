#pragma once

#include <string>

#include "platform/CallGuard.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace platform {

// Runs one engine callback of a behaviour under the engine's guard.
template <class Call>
void RunHook(const char* hook, Behaviour& behaviour, Call&& call) {
  RunGuarded([&] { return std::string(hook) + " of " + behaviour.gameObject().name(); }, call);
}

}  // namespace platform
