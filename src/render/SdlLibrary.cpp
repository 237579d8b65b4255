/*
 * Starts the SDL subsystems before the font library and closes them in reverse order.
 */
#include "render/SdlLibrary.h"

#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

namespace render {

SdlLibrary::SdlLibrary(std::uint32_t subsystems) : subsystems_(subsystems) {
  if (SDL_InitSubSystem(subsystems_) != 0) {
    throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  }
  if (TTF_Init() != 0) {
    const std::string reason = TTF_GetError();
    // The destructor does not run when a constructor throws, so the subsystems are closed here.
    SDL_QuitSubSystem(subsystems_);
    throw std::runtime_error("SDL_ttf could not start: " + reason);
  }
}

SdlLibrary::~SdlLibrary() {
  TTF_Quit();
  SDL_QuitSubSystem(subsystems_);
}

}  // namespace render
