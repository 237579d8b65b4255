#pragma once

#include <SDL.h>

#include "render/GlSurface.h"
#include "render/PointerRouter.h"
#include "render/SceneRenderer.h"

namespace platform {
class Scene;
}

namespace render {

// One frame of the game, in a window or off screen: SDL's pending events in
// (pointer, fingers and keys to the input, a resize to the Screen, the
// window's minimising as the application's pause, its closing as the end),
// then the input's frame, the scene's step and the picture. The scene stays
// the caller's; the loop only reads it, apart from the taps it delivers.
class FrameLoop {
 public:
  // Sets the Screen to the surface's size. Throws naming the font file when
  // it cannot be opened.
  FrameLoop(platform::Scene& scene, GlSurface& surface);

  // Runs one frame of `dt` seconds and presents it; false once the window
  // was closed or the game asked to quit (the caller then ends the scene
  // with Scene::ApplicationQuit).
  bool RunFrame(float dt);
  // The same frame without its picture.
  bool Advance(float dt);

  // Draws the scene as it is, without stepping it, and presents it.
  void Redraw();

  const SceneRenderer& picture() const { return picture_; }

 private:
  void TakeEvents();
  void FollowOutputSize();

  platform::Scene& scene_;
  GlSurface& surface_;
  SceneRenderer picture_;
  PointerRouter router_;
  bool closed_ = false;
  bool paused_ = false;
};

}  // namespace render
