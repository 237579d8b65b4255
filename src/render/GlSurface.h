#pragma once

#include <glm/vec2.hpp>

#include "render/GlApi.h"

namespace render {

// Where frames go: a window's GL context (SDL2), an off-screen one (EGL) or
// a page's canvas (WebGL 2).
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
  // The size pointer positions arrive in: a window's points, which a
  // high-density display spreads over more than one pixel each; zero when
  // they arrive in pixels.
  virtual glm::ivec2 points() const { return glm::ivec2(0); }
};

}  // namespace render
