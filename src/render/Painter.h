#pragma once

#include <array>
#include <span>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "platform/scene/Color.h"

namespace render {

// Window pixels: x to the right and y down from the top-left corner.
using WindowPoint = glm::vec2;

// Draws flat-coloured shapes and textures onto an SDL renderer in the order
// they are given. A pixel belongs to a shape when its centre lies inside.
// Shapes are cut into runs of pixels that SDL fills as rectangles (even its
// software renderer fills those at memory speed, unlike its triangles), and
// the runs of one colour go to the renderer together; a large see-through
// area is copied from a texture of its colour, which the software renderer
// blends several times faster than a fill. Anything fully transparent is
// skipped.
//
// Given the surface a software renderer draws on, the painter writes opaque
// runs into it itself: SDL fills with streaming stores that push the whole
// picture out of the processor's cache, which costs several times the fill
// and slows every blend after it.
class Painter {
 public:
  explicit Painter(SDL_Renderer& renderer, SDL_Surface* softwareTarget = nullptr);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Takes the renderer's output size, which a resized window changes.
  void BeginFrame();
  // Fills the whole output.
  void Clear(SDL_Color color);
  glm::vec2 outputSize() const { return {width_, height_}; }

  void Triangle(WindowPoint a, WindowPoint b, WindowPoint c, const platform::Color& color);
  // A convex polygon, its corners in order round the edge.
  void Polygon(std::span<const WindowPoint> corners, const platform::Color& color);
  void Rectangle(const SDL_FRect& area, const platform::Color& color);
  void Disc(WindowPoint center, float radius, const platform::Color& color);
  // A band from `from` to `to`, `fromWidth` wide at its start and `toWidth` at its end.
  void Band(WindowPoint from, WindowPoint to, float fromWidth, float toWidth,
            const platform::Color& color);
  // The edge of a convex polygon, `width` pixels wide, inside and outside the edge alike.
  void Outline(std::span<const WindowPoint> corners, float width, const platform::Color& color);
  // The texture over `area` at its own size, its alpha multiplied by `alpha`.
  void Texture(SDL_Texture& texture, const SDL_FRect& area, float alpha = 1.0f);

  // Hands what is gathered to the renderer.
  void Flush();

 private:
  // Whether a box with these corners reaches into the output.
  bool OnScreen(WindowPoint low, WindowPoint high) const;
  // Starts gathering runs of this colour; false when it would show nothing.
  bool Use(const platform::Color& color);
  void Run(int y, float left, float right);

  // A texture of the output's size in one colour, for large see-through areas.
  SDL_Texture* CoverOf(SDL_Color color);
  void DropCovers();

  struct Cover {
    SDL_Color color;
    SDL_Texture* texture;
  };

  // Writes the runs gathered straight into the software renderer's surface.
  void FillDirectly();

  SDL_Renderer& renderer_;
  SDL_Surface* direct_;  // null unless it holds 32-bit pixels
  int width_ = 0;
  int height_ = 0;
  std::vector<SDL_Rect> runs_;
  SDL_Color color_{};
  std::vector<Cover> covers_;  // the most recently used first
};

// The colour as 8-bit channels, each clamped to 0..1 first.
SDL_Color ToSdl(const platform::Color& color);

}  // namespace render
