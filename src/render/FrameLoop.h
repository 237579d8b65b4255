#pragma once

#include <cstdint>
#include <optional>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "render/GlSurface.h"
#include "render/InputDispatcher.h"
#include "render/InputHook.h"
#include "render/SceneRenderer.h"
#include "render/SdlInput.h"
#include "render/TapMarkers.h"

namespace platform {
class ReplayFeed;
class Scene;
}  // namespace platform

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

  // Every input passes `hook` on its way to the game (nullptr: none).
  void Watch(InputHook* hook) { hook_ = hook; }
  // Plays `feed`'s inputs instead of the window's, with a marker at each
  // press; closing the window still ends the loop, and so does the end of
  // the feed.
  void Replay(platform::ReplayFeed* feed) { replay_ = feed; }
  // Frames run so far.
  std::int64_t frames() const { return frames_; }

 private:
  void TakeEvents();
  void TakeReplayed();
  void Take(const platform::DeviceInput& input);
  std::optional<glm::ivec2> ChangedOutputSize() const;

  platform::Scene& scene_;
  GlSurface& surface_;
  SceneRenderer picture_;
  SdlInput sdl_;
  InputDispatcher input_;
  InputHook* hook_ = nullptr;
  platform::ReplayFeed* replay_ = nullptr;
  TapMarkers markers_;
  std::int64_t frames_ = 0;
};

}  // namespace render
