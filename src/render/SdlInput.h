#pragma once

#include <map>
#include <optional>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "platform/device/DeviceInput.h"

namespace render {

// Turns SDL's events into the game's inputs: the mouse, fingers (numbered
// from 1 as phones number them), the back key (Escape, or a phone's), the
// mouse leaving, minimising and restoring as pause and resume, and closing
// as quit. A change of size is the window's own (FrameLoop reads the new
// output size); anything else is nothing to the game.
class SdlInput {
 public:
  // `pixelsPerPoint`: window pixels per unit of SDL's mouse coordinates
  // (above 1 on high-density displays).
  std::optional<platform::DeviceInput> Translate(const SDL_Event& event, glm::vec2 pixelsPerPoint);

 private:
  std::optional<platform::DeviceInput> Mouse(const SDL_Event& event, glm::vec2 pixelsPerPoint);
  std::optional<platform::DeviceInput> Finger(Uint32 type, const SDL_TouchFingerEvent& finger);
  int NewFinger(SDL_FingerID finger);

  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace render
