/*
 * Pairs one start of SDL's subsystems with one quit; a constructor that throws leaves no
 * destructor to run.
 */
#include "render/SdlLibrary.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace render {

SdlLibrary::SdlLibrary(std::uint32_t subsystems) : subsystems_(subsystems) {
  if (SDL_InitSubSystem(subsystems_) != 0) {
    throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  }
}

SdlLibrary::~SdlLibrary() {
  SDL_QuitSubSystem(subsystems_);
}

}  // namespace render
