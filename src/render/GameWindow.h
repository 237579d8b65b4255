#pragma once

#include <SDL.h>

namespace platform {
class ReplayFeed;
class Scene;
}  // namespace platform

namespace render {

class InputHook;

// What a window session runs besides the game (FrameLoop::Watch, Replay).
struct WindowSession {
  InputHook* hook = nullptr;
  platform::ReplayFeed* replay = nullptr;
};

// The game's portrait window: resizable, drawn with OpenGL 3.3 core through
// SDL's GL context (the GPU where there is one, else Mesa's software
// rasteriser), the game stepped at a fixed 60 steps a second.
class GameWindow {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  // Throws with the reason when no window or GL context can be had, among
  // them a display SDL could not find (unless SDL_VIDEODRIVER names a driver
  // that shows nothing, such as "offscreen", on purpose). SDL's video must be
  // started.
  GameWindow(int width, int height);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Runs the scene until the window is closed or the game asks to quit, then
  // ends it as the player leaving (Scene::ApplicationQuit). Each drawn frame
  // first runs the fixed steps the time since the last one pays for
  // (FixedStep).
  void Play(platform::Scene& scene, const WindowSession& session = {});

  // The drawing area in pixels (more than the window's size on a
  // high-density display).
  SDL_Point outputSize() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace render
