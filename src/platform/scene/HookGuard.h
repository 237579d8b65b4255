#pragma once

#include <exception>
#include <string>

#include "platform/device/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace platform {

// Runs one engine callback of a behaviour. A callback that fails ends itself,
// not the frame or the other behaviours: its error goes to the log, as the
// engine reports exceptions thrown from scripts.
template <class Call>
void RunHook(const char* hook, Behaviour& behaviour, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string(hook) + " of " + behaviour.gameObject().name() + " failed: " + e.what());
  }
}

}  // namespace platform
