/*
 * Fills in SDL events by hand, leaving fields it does not set at zero, and in address sanitizer
 * builds turns leak tracking off for a scope.
 */
#include "SdlEvents.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace render_testing {

SDL_Event MouseEvent(Uint32 type, glm::vec2 at, Uint8 button) {
  SDL_Event event{};
  event.type = type;
  // SDL_Event is a union, so only the member matching the type may be filled; a motion event
  // ignores `button`.
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = static_cast<Sint32>(at.x);
    event.motion.y = static_cast<Sint32>(at.y);
  } else {
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<Sint32>(at.x);
    event.button.y = static_cast<Sint32>(at.y);
  }
  return event;
}

SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, glm::vec2 at, glm::vec2 size) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  // SDL gives touch positions as fractions: x 100 in a window 200 wide becomes 0.5.
  event.tfinger.x = at.x / size.x;
  event.tfinger.y = at.y / size.y;
  return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  return event;
}

ForeignLeaksIgnored::ForeignLeaksIgnored() {
#if defined(__SANITIZE_ADDRESS__)
  // Covers allocations of the current thread until the destructor's matching call.
  __lsan_disable();
#endif
}

ForeignLeaksIgnored::~ForeignLeaksIgnored() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
}

}  // namespace render_testing
