#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include "platform/device/Log.h"

namespace platform {

// Runs one callback that the engine delivers (a hook, a delayed call, a tween
// or button callback, an outside service's notice). A callback that fails
// ends itself, not the frame: one error line says what failed and why, as the
// engine reports exceptions thrown from scripts. False when it failed.
// `what` names the callback: a text, or a function that makes it, so that a
// callback that succeeds (every frame, for hooks) builds no text.
template <class What, class Call>
bool RunGuarded(const What& what, Call&& call) {
  const auto named = [&]() -> std::string {
    if constexpr (std::is_invocable_v<const What&>) {
      return what();
    } else {
      return what;
    }
  };
  try {
    call();
    return true;
  } catch (const std::exception& e) {
    Log::Error(named() + " failed: " + e.what());
  } catch (...) {
    Log::Error(named() + " failed");
  }
  return false;
}

}  // namespace platform
