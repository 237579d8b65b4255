#pragma once

#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "platform/scene/Color.h"
#include "platform/scene/GameObject.h"
#include "render/OffscreenSurface.h"
#include "render/Pixels.h"
#include "render/SceneRenderer.h"
#include "render/SdlLibrary.h"
#include "support/Fresh.h"

namespace platform {
class Canvas;
}

namespace render_testing {

// An area of the screen in pixels from its bottom-left corner, y up.
struct ScreenBox {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// A fresh scene on a small picture drawn off screen by the window's renderer
// (an EGL context, no display needed),
// with an overlay canvas to put interface elements on.
class OffscreenScene : public testing_support::Fresh {
 protected:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 300;

  OffscreenScene();

  // An element on `parent` whose rectangle covers `box`, measured from the
  // parent's lower-left corner (the canvas's is the screen's).
  platform::GameObject& AddElement(platform::GameObject& parent, const std::string& name,
                                   const ScreenBox& box);
  platform::GameObject& AddImage(platform::GameObject& parent, const std::string& name,
                                 const ScreenBox& box, const platform::Color& color);

  render::Pixels Draw();
  // The pixel at a screen point (y up).
  static render::Rgba8 At(const render::Pixels& pixels, glm::vec2 screen);

  render::SdlLibrary sdl{SDL_INIT_EVENTS};
  render::OffscreenSurface target{kWidth, kHeight};
  render::SceneRenderer renderer;
  platform::GameObject& ui;
  platform::Canvas& canvas;
};

// Whether each channel is within `tolerance` of the colour's.
bool Near(render::Rgba8 pixel, render::Rgba8 expected, int tolerance = 3);

// Whether a lit or shaded pixel shows a pure colour (each channel 0 or 255):
// its full channels well up, its empty ones well down.
bool Shows(render::Rgba8 pixel, render::Rgba8 pure);

// The sRGB colour `color` at `alpha` over `under`, blended in linear light as the window does.
render::Rgba8 BlendedOver(const platform::Color& color, float alpha, render::Rgba8 under);

}  // namespace render_testing

namespace render {
// Readable failures: {r, g, b, a}.
void PrintTo(const Rgba8& color, std::ostream* out);
}  // namespace render
