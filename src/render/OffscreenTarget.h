#pragma once

#include <SDL.h>

#include "render/Pixels.h"

namespace render {

// A picture of a fixed size in memory drawn by SDL's software renderer, so it
// needs no display at all.
class OffscreenTarget {
 public:
  // Throws with SDL's reason when the surface or renderer cannot be made.
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  SDL_Renderer& renderer() { return *renderer_; }
  // What the renderer draws on.
  SDL_Surface* surface() { return surface_; }
  // What has been drawn so far.
  Pixels Read();

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace render
