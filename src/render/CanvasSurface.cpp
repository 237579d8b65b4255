/*
 * Keeps an off-screen colour and depth picture for frames to be drawn into, and copies it to the
 * page's canvas with a small shader. The constructor makes the GL names once; MakePicture gives
 * them storage, and runs again when Fit sees a new pixel size. A frame is drawn into
 * framebuffer(), then Present shows it, and Read can fetch it afterwards. The GL context must be
 * current for the destructor too.
 */
#include "render/CanvasSurface.h"

#include <stdexcept>
#include <string>

namespace render {

namespace {

// One triangle over the canvas, each pixel the picture's, encoded to sRGB
// by hand: the sampler gives linear colour, the canvas stores what it is given.
constexpr const char* kCopyVertex = R"(
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr const char* kCopyFragment = R"(
uniform sampler2D uPicture;
out vec4 outColor;
void main() {
  vec3 c = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).rgb;
  vec3 encoded = mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c));
  outColor = vec4(encoded, 1.0);
}
)";

GLuint Compiled(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  const char* sources[] = {gl::kShaderPreamble, source};
  glShaderSource(shader, 2, sources, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("the canvas copy does not compile: ") + log);
  }
  return shader;
}

}  // namespace

CanvasSurface::CanvasSurface(glm::ivec2 pixels, glm::ivec2 points)
    : pixels_(pixels), points_(points) {
  program_ = glCreateProgram();
  const GLuint v = Compiled(GL_VERTEX_SHADER, kCopyVertex);
  const GLuint f = Compiled(GL_FRAGMENT_SHADER, kCopyFragment);
  glAttachShader(program_, v);
  glAttachShader(program_, f);
  glLinkProgram(program_);
  // While attached, the shaders are only marked for deletion; they go with the program.
  glDeleteShader(v);
  glDeleteShader(f);
  glGenVertexArrays(1, &noVertices_);
  glGenFramebuffers(1, &picture_);
  glGenTextures(1, &color_);
  glGenRenderbuffers(1, &depth_);
  MakePicture();
}

CanvasSurface::~CanvasSurface() {
  glDeleteProgram(program_);
  glDeleteVertexArrays(1, &noVertices_);
  glDeleteFramebuffers(1, &picture_);
  glDeleteTextures(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
}

// The points are taken even when the pixels stay the same, since either can change alone. New
// pixels replace the picture, and the last frame is lost.
void CanvasSurface::Fit(glm::ivec2 pixels, glm::ivec2 points) {
  points_ = points;
  if (pixels == pixels_) return;
  pixels_ = pixels;
  MakePicture();
}

// Gives new storage to the same names, so the value of framebuffer() stays valid. Leaves the
// picture's framebuffer bound.
void CanvasSurface::MakePicture() {
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, pixels_.x, pixels_.y, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter wants mipmaps, and without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, pixels_.x, pixels_.y);
  glBindFramebuffer(GL_FRAMEBUFFER, picture_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  // A size with a zero side is incomplete as well, and throws.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("cannot make a " + std::to_string(pixels_.x) + " x " +
                             std::to_string(pixels_.y) + " picture for the canvas");
  }
}

void CanvasSurface::Present() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, pixels_.x, pixels_.y);
  // A frame may leave these on, and blending or culling could spoil the copy.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // Clearing depth obeys this mask, so it must be on for a later clear to work.
  glDepthMask(GL_TRUE);
  glUseProgram(program_);
  // `uPicture` is never set and so stays at 0, which is this unit.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  // Holds no attributes: the shader makes the three corners from gl_VertexID.
  glBindVertexArray(noVertices_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

Pixels CanvasSurface::Read() const {
  Pixels pixels{pixels_.x, pixels_.y, {}};
  std::vector<std::uint8_t> upward(static_cast<std::size_t>(pixels_.x) * pixels_.y * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, picture_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, pixels_.x, pixels_.y, GL_RGBA, GL_UNSIGNED_BYTE, upward.data());
  pixels.rgba.resize(upward.size());
  const std::size_t row = static_cast<std::size_t>(pixels_.x) * 4;
  // GL hands rows over from the bottom: with a height of 3, row 0 is taken from row 2.
  for (int y = 0; y < pixels_.y; ++y) {
    std::copy_n(upward.begin() + static_cast<std::ptrdiff_t>((pixels_.y - 1 - y) * row), row,
                pixels.rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
  }
  return pixels;
}

}  // namespace render
