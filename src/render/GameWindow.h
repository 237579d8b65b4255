#pragma once

#include <SDL.h>

namespace platform {
class ReplayFeed;
class Scene;
}  // namespace platform

namespace render {

class InputHook;

// How a window session runs besides the game (FrameLoop::Watch, Replay).
struct WindowSession {
  InputHook* hook = nullptr;
  platform::ReplayFeed* replay = nullptr;
  // Seconds per frame whatever the frames take, so that a recording plays
  // again frame for frame; 0: the time the frame took.
  float fixedStep = 0.0f;
};

// The game's portrait window: resizable, drawn by the display's renderer
// (SDL's software one where there is none), at 60 frames per second.
class GameWindow {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  // Throws with the reason when no window can be opened, among them a
  // display SDL could not find (unless SDL_VIDEODRIVER names a driver that
  // shows nothing, such as "offscreen", on purpose). SDL's video must be
  // started.
  GameWindow(int width, int height);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Runs the scene until the window is closed or the game asks to quit, then
  // ends it as the player leaving (Scene::ApplicationQuit). Each frame steps
  // the scene by the time since the last one, at most a tenth of a second,
  // unless the session fixes the step.
  void Play(platform::Scene& scene, const WindowSession& session = {});

  // The drawing area in pixels (more than the window's size on a
  // high-density display).
  SDL_Point outputSize() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace render
