#pragma once

#include <epoxy/egl.h>

#include "render/GlSurface.h"
#include "render/Pixels.h"

namespace render {

// A picture of a fixed size drawn with OpenGL without any display: an EGL
// context on Mesa's surfaceless platform (software rasterising through
// llvmpipe where there is no GPU) and a framebuffer of its own, sRGB colour
// with depth.
class OffscreenSurface : public GlSurface {
 public:
  // Throws saying what EGL or GL could not give.
  OffscreenSurface(int width, int height);
  ~OffscreenSurface() override;
  OffscreenSurface(const OffscreenSurface&) = delete;
  OffscreenSurface& operator=(const OffscreenSurface&) = delete;

  glm::ivec2 size() const override { return size_; }
  GLuint framebuffer() const override { return framebuffer_; }
  // Waits for the frame to be finished.
  void Present() override;

  // What has been drawn so far.
  Pixels Read();

 private:
  glm::ivec2 size_;
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
};

}  // namespace render
