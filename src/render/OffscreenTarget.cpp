/*
 * Pairs an SDL surface in memory with a software renderer drawing on it, and reads the picture
 * back as RGBA bytes.
 */
#include "render/OffscreenTarget.h"

#include <stdexcept>
#include <string>

namespace render {

OffscreenTarget::OffscreenTarget(int width, int height) {
  // Without an alpha channel: SDL's blending into such a surface is the fastest it has.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
  if (!surface_) {
    throw std::runtime_error("cannot make a " + std::to_string(width) + " x " +
                             std::to_string(height) + " picture: " + SDL_GetError());
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    // The reason is copied before the surface is freed, as a later SDL call may replace the error
    // text.
    const std::string reason = SDL_GetError();
    SDL_FreeSurface(surface_);
    throw std::runtime_error("cannot start the software renderer: " + reason);
  }
}

OffscreenTarget::~OffscreenTarget() {
  // The renderer draws on the surface, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

Pixels OffscreenTarget::Read() {
  Pixels pixels{surface_->w, surface_->h, {}};
  pixels.rgba.resize(static_cast<std::size_t>(pixels.width) * pixels.height * 4);
  // RGBA32 means the bytes lie in the order R, G, B, A on any processor; the pitch of width * 4
  // leaves no padding between rows.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(),
                           pixels.width * 4) != 0) {
    throw std::runtime_error(std::string("cannot read the picture back: ") + SDL_GetError());
  }
  return pixels;
}

}  // namespace render
