#include "render/GameWindow.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/scene/Scene.h"
#include "render/FrameLoop.h"

namespace render {

namespace {
constexpr double kFramesPerSecond = 60.0;
constexpr float kLongestStep = 0.1f;  // after a stall (a drag of the window) the game does not jump

double Seconds(Uint64 counts) {
  return static_cast<double>(counts) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

GameWindow::GameWindow(int width, int height) {
  // Without a display SDL falls back to drivers that show nothing; a window
  // nobody sees is only wanted when asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw std::runtime_error("cannot open a window: no display found (SDL fell back to its \"" +
                             driver + "\" video driver)");
  }
  window_ = SDL_CreateWindow("citysweep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    const std::string reason = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error("cannot draw in the window: " + reason);
  }
}

GameWindow::~GameWindow() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

SDL_Point GameWindow::outputSize() const {
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

void GameWindow::Play(platform::Scene& scene, const WindowSession& session) {
  FrameLoop loop(scene, *renderer_);
  loop.Watch(session.hook);
  loop.Replay(session.replay);
  const double period = 1.0 / kFramesPerSecond;
  Uint64 last = SDL_GetPerformanceCounter();
  float step = session.fixedStep > 0.0f ? session.fixedStep : static_cast<float>(period);
  while (loop.RunFrame(step)) {
    // Vertical sync may already have waited; otherwise wait out the frame.
    const double spent = Seconds(SDL_GetPerformanceCounter() - last);
    if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
    const Uint64 now = SDL_GetPerformanceCounter();
    if (session.fixedStep <= 0.0f) {
      step = std::min(static_cast<float>(Seconds(now - last)), kLongestStep);
    }
    last = now;
  }
  scene.ApplicationQuit();
}

}  // namespace render
