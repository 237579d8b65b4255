/*
 * Sets up an OpenGL 3.3 core context with no window and a framebuffer to draw into, then copies
 * the finished picture back to memory. The constructor works in a fixed order: display, API,
 * context, making it current, and only then the GL objects, which need a current context. Read and
 * the destructor also issue GL calls, so this surface's context must be current for them too.
 */
#include "render/OffscreenSurface.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace render {

namespace {

// The code buffer has room to spare: "0x", at most eight hex digits and the terminator take 11 of
// its 16 bytes.
std::runtime_error EglError(const std::string& what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
  return std::runtime_error("off-screen drawing: " + what + " (EGL error " + code +
                            "; Mesa's EGL, libegl-mesa0 and libgl1-mesa-dri, provides it)");
}

}  // namespace

OffscreenSurface::OffscreenSurface(int width, int height) : size_(width, height) {
  // The function belongs to an EGL extension, so it is looked up at run time and may be absent.
  const auto platformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!platformDisplay) throw EglError("EGL cannot choose a platform");
  display_ = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0;
  EGLint minor = 0;
  if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, &major, &minor)) {
    throw EglError("no surfaceless EGL display");
  }
  if (!eglBindAPI(EGL_OPENGL_API)) throw EglError("EGL offers no desktop OpenGL");
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                               3,
                               EGL_CONTEXT_MINOR_VERSION,
                               3,
                               EGL_CONTEXT_OPENGL_PROFILE_MASK,
                               EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                               EGL_NONE};
  // No config is named because the context never draws to an EGL surface, only to the framebuffer
  // made below.
  context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context_ == EGL_NO_CONTEXT) throw EglError("no OpenGL 3.3 core context");
  // With no surfaces bound there is no default framebuffer to draw to, so callers must bind
  // framebuffer().
  if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
    eglDestroyContext(display_, context_);
    throw EglError("the context cannot be made current");
  }
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_SRGB8_ALPHA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  // With depth, a single-sampled frame draws straight into this picture.
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  // A constructor that throws gets no destructor call, so everything made so far is released by
  // hand, the GL objects first while their context is still current.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    throw std::runtime_error("cannot make a " + std::to_string(width) + " x " +
                             std::to_string(height) + " picture");
  }
}

OffscreenSurface::~OffscreenSurface() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  // The display stays initialised: EGL shares it with every other surface of the process.
}

void OffscreenSurface::Present() {
  // There is no window to swap, so presenting just blocks until GL has completed all the commands
  // given to it.
  glFinish();
}

Pixels OffscreenSurface::Read() {
  Pixels pixels{size_.x, size_.y, {}};
  const std::size_t row = static_cast<std::size_t>(size_.x) * 4;
  std::vector<std::uint8_t> upward(row * size_.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // Rows must be packed without padding to match `row`. With an alignment of 8, for instance, a
  // row of 3 pixels would take 16 bytes instead of 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, upward.data());
  // GL's rows run from the bottom.
  pixels.rgba.resize(upward.size());
  // Copies the rows in reverse, so the result starts at the top: with a height of 3, row 0 comes
  // from GL's row 2 and row 1 stays in the middle.
  for (int y = 0; y < size_.y; ++y) {
    std::memcpy(pixels.rgba.data() + row * y, upward.data() + row * (size_.y - 1 - y), row);
  }
  return pixels;
}

}  // namespace render
