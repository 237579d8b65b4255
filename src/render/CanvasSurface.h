#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "render/GlSurface.h"
#include "render/Pixels.h"

namespace render {

// A page's canvas as a surface (WebGL 2): frames are drawn into an sRGB
// picture of the canvas's size, which Present copies onto the canvas, whose
// own pixels WebGL keeps linear. The picture stays after a frame, so it can
// be read back as the off-screen surface's is. Made with the context current.
class CanvasSurface : public GlSurface {
 public:
  // `pointsWide` x `pointsHigh`: the canvas's size in CSS pixels.
  CanvasSurface(glm::ivec2 pixels, glm::ivec2 points);
  ~CanvasSurface() override;
  CanvasSurface(const CanvasSurface&) = delete;
  CanvasSurface& operator=(const CanvasSurface&) = delete;

  // The canvas's new size, in pixels and in CSS pixels.
  void Fit(glm::ivec2 pixels, glm::ivec2 points);

  glm::ivec2 size() const override { return pixels_; }
  GLuint framebuffer() const override { return picture_; }
  void Present() override;
  glm::ivec2 points() const override { return points_; }

  // The last frame as drawn, rows from the top.
  Pixels Read() const;

 private:
  void MakePicture();

  glm::ivec2 pixels_;
  glm::ivec2 points_;
  GLuint picture_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  GLuint program_ = 0;
  GLuint noVertices_ = 0;
};

}  // namespace render
