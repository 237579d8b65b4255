#pragma once

// The GL the renderer draws with: OpenGL 3.3 core on the desktop (through
// libepoxy), OpenGL ES 3.0 in the browser (WebGL 2). Everything the renderer
// uses is common to both; the few names that differ are given here.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace render::gl {

#ifdef __EMSCRIPTEN__
// ES always encodes into an sRGB picture; there is no switch.
inline void SrgbWrites(bool) {}
constexpr GLenum kDefaultColorBuffer = GL_BACK;
#else
inline void SrgbWrites(bool on) {
  on ? glEnable(GL_FRAMEBUFFER_SRGB) : glDisable(GL_FRAMEBUFFER_SRGB);
}
constexpr GLenum kDefaultColorBuffer = GL_BACK_LEFT;
#endif

// What every shader source starts with: its version line (and ES's precisions).
extern const char* const kShaderPreamble;

}  // namespace render::gl
