#pragma once

#include <SDL.h>
#include <glm/vec2.hpp>

namespace render_testing {

// SDL events as the window's queue gets them, for tests to push. Points are
// window pixels from the top-left, y down; `size` is the window's, which
// finger positions are fractions of.
SDL_Event MouseEvent(Uint32 type, glm::vec2 at, Uint8 button = SDL_BUTTON_LEFT);
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, glm::vec2 at, glm::vec2 size);
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key);

// The graphics libraries SDL's offscreen video driver loads for a window
// keep some of what they take for good; that is theirs, not a leak of ours.
class ForeignLeaksIgnored {
 public:
  ForeignLeaksIgnored();
  ~ForeignLeaksIgnored();
  ForeignLeaksIgnored(const ForeignLeaksIgnored&) = delete;
  ForeignLeaksIgnored& operator=(const ForeignLeaksIgnored&) = delete;
};

}  // namespace render_testing
