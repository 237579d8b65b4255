#pragma once

#include <exception>
#include <string>

#include "platform/device/Log.h"

namespace platform {

// Runs one callback that the engine delivers (a hook, a delayed call, a tween
// or button callback, an outside service's notice). A callback that fails
// ends itself, not the frame: one error line says what failed and why, as the
// engine reports exceptions thrown from scripts. False when it failed.
template <class Call>
bool RunGuarded(const std::string& what, Call&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    Log::Error(what + " failed: " + e.what());
  } catch (...) {
    Log::Error(what + " failed");
  }
  return false;
}

}  // namespace platform
