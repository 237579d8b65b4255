#pragma once

#include <SDL.h>
#include <epoxy/gl.h>
#include <glm/vec2.hpp>

namespace render {

// Where frames go: a window's GL context (SDL2) or an off-screen one (EGL).
// Everything above draws the same way into either; the context is current
// while the surface lives.
class GlSurface {
 public:
  virtual ~GlSurface() = default;

  // The picture's size in pixels.
  virtual glm::ivec2 size() const = 0;
  // Where a finished frame is resolved into.
  virtual GLuint framebuffer() const = 0;
  // Shows the finished frame.
  virtual void Present() = 0;
  // The window, when there is one (its points may differ from its pixels).
  virtual SDL_Window* window() const { return nullptr; }
};

}  // namespace render
